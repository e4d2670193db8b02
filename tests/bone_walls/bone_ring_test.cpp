// The fixed ring's bones round the board's centre and its warning circle; the rotating ring's
// rays, how they turn, grow and follow the board.
#include <cmath>
#include <numbers>

#include "bone_walls_rig.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_rings.h"
#include "bullets/round_bone.h"

namespace test {
namespace {

using BoneRings = BoneWallGame;

// Measures from the resting board's centre, so it only suits tests that leave the board where it
// is.
double distance_from_centre(const rt::Instance& b) { return std::hypot(b.x - 320, b.y - 320); }

// 90 degrees apart, 60 from the centre to each bone's middle once in place, length 20.
TEST_F(BoneRings, a_fixed_ring_starts_a_length_out_and_slides_in_along_its_radii) {
  hw::Battle_MakeBoneWallRound(*game, 90, 60, 20, 0, 10, 30);
  const std::vector<rt::Instance*> ring = bones();
  ASSERT_EQ(ring.size(), 4u);
  EXPECT_EQ(ring[0]->y, 320) << "bone 0 to the right";
  EXPECT_GT(ring[0]->x, 320);
  for (std::size_t k = 0; k < ring.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(distance_from_centre(*ring[k]), 80, 1e-9) << "one length out";
    // The angle is compared without wrapping: bone 0 on the right points left at 180, and bone 3
    // has 450 rather than 90.
    EXPECT_NEAR(ring[k]->get_number("angle"), 90.0 * static_cast<double>(k) + 180, 1e-9) << "pointing inward";
    EXPECT_EQ(ring[k]->get_number("duration"), 30 + 2 * 10 + 24);
  }
  // y grows downward, so one length out above the centre is 320 - 80 = 240.
  EXPECT_NEAR(ring[1]->y, 240, 1e-9) << "counterclockwise: bone 1 above the centre";
  const std::vector<rt::Instance*> circle = of("bone_box_round");
  ASSERT_EQ(circle.size(), 1u);
  // A bone's middle rests 60 from the centre and half its length of 20 reaches inward, which gives
  // 60 - 10 = 50.
  EXPECT_EQ(circle[0]->get_number("gap"), 50) << "through the bones' inner ends";
  EXPECT_EQ(circle[0]->get_number("duration"), 10);
  frames(26);
  for (rt::Instance* b : ring) EXPECT_NEAR(distance_from_centre(*b), 60, 1e-9) << "in place";
  // Brings the total to 72 frames, when the slide out has ended but the duration of 74 has not, so
  // the pointers in `ring` can still be read.
  frames(56 + 16 - 26);
  for (rt::Instance* b : ring) EXPECT_NEAR(distance_from_centre(*b), 80, 1e-9) << "out again";
}

TEST_F(BoneRings, a_fixed_rings_count_follows_its_step_and_a_step_of_0_or_less_makes_none) {
  // The count is the full circle over the step: 360 / 10 = 36 and 360 / 15 = 24. A step of 0 or
  // less would never get round the circle.
  for (auto [dir_add, want] : {std::pair{10.0, 36u}, {15.0, 24u}, {0.0, 0u}, {-30.0, 0u}}) {
    SCOPED_TRACE(dir_add);
    hw::Battle_MakeBoneWallRound(*game, dir_add, 60, 20, 0, 60);
    EXPECT_EQ(bones().size(), want);
    clear_bullets();
  }
}

class RotatingRings : public BoneWallGame {
 protected:
  // The ring made by the maker, its rays placed once.
  hw::oRoundBone* ring(double angle, double length, double type, bool sound = true, bool anim = true) {
    // A pause of 30 before the rays grow, and a duration of -1, which keeps them from shrinking.
    return hw::Battle_MakeBoneWallRound_Rotate(*game, angle, length, type, 30, -1, sound, anim);
  }
  std::vector<hw::battle_bone_rd*> rays() {
    std::vector<hw::battle_bone_rd*> found;
    for (rt::Instance* i : of("battle_bone_rd")) found.push_back(static_cast<hw::battle_bone_rd*>(i));
    return found;
  }
};

TEST_F(RotatingRings, eight_rays_set_before_they_exist_stand_45_degrees_apart_and_follow_the_board) {
  hw::oRoundBone* r = ring(0, 80, 0);
  // The rays are made in the ring's first frame, so a count set between the call and that frame
  // still decides how many there are.
  r->_bones_num = 8;
  frames(1);
  ASSERT_EQ(rays().size(), 8u);
  frames(1);
  // Moved after the rays are placed, so the positions below hold only if the rays take the board's
  // centre anew in the next frame.
  board().x = 340;
  board().y = 300;
  frames(1);
  const std::vector<hw::battle_bone_rd*> made = rays();
  for (std::size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(k);
    // The ring was made at angle 0 and has turned 3 degrees in three frames. Ray 2, for example,
    // stands at 93 and points back to the centre at 273.
    const double theta = 3 + 45.0 * static_cast<double>(k);
    const double a = theta * std::numbers::pi / 180;
    // A ray's base is its outer end, 130 from the centre. Grown to 80 it reaches inward to 130 -
    // 80 = 50, the radius of the warning circle.
    EXPECT_NEAR(made[k]->x, 340 + 130 * std::cos(a), 1e-9);
    EXPECT_NEAR(made[k]->y, 300 - 130 * std::sin(a), 1e-9);
    EXPECT_NEAR(made[k]->dir, theta + 180, 1e-9);
    EXPECT_EQ(made[k]->length, 0) << "still waiting to grow";
  }
  frames(30 + 16);
  EXPECT_EQ(made[0]->length, 80) << "grown";
  frames(600);
  EXPECT_EQ(made[0]->length, 80) << "no duration: no shrink";
  EXPECT_EQ(hw::Battle_MakeBoneWallRound_Rotate(*game, 0, 80, 0, 30, -1, true, true,
                                                game->classes().find("battle_bullet_bone")),
            nullptr)
      << "a class that is no ring";
}

TEST_F(RotatingRings, a_ring_warns_with_a_circle_through_its_inner_ends_unless_it_is_silent) {
  struct Row {
    bool sound, anim;
    int circles, warnings;
    double first_length;
  };
  // The last number is the length after two frames: an animated ray is still in its pause of 30 at
  // 0, while one without the animation has its full 80 from the start.
  for (const Row& row : {Row{true, true, 1, 1, 0}, Row{false, false, 0, 0, 80}}) {
    SCOPED_TRACE(row.sound);
    const int before = played("snd_exclamation");
    ring(0, 80, 0, row.sound, row.anim);
    EXPECT_EQ(count("bone_box_round"), row.circles);
    if (row.circles) {
      EXPECT_EQ(of("bone_box_round")[0]->get_number("gap"), 50);
    }
    EXPECT_EQ(played("snd_exclamation") - before, row.warnings);
    frames(2);
    EXPECT_EQ(rays().at(0)->length, row.first_length);
    // The next ring is checked through `rays().at(0)`, which must not find a ray left over from
    // this one.
    clear_bullets();
  }
  // A pause of 10 and a duration of 20 are well past after 100 frames, so an animated ray would
  // have had time to shrink.
  hw::Battle_MakeBoneWallRound_Rotate(*game, 0, 80, 0, 10, 20, false, false);
  frames(100);
  EXPECT_EQ(rays().at(0)->length, 80) << "without the animation a duration changes nothing";
}

}  // namespace
}  // namespace test
