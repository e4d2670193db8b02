// The fixed ring's bones round the board's centre and its warning circle; the rotating ring's
// rays, how they turn and follow the board, and what a ray does to the soul.
#include <cmath>
#include <numbers>

#include "bone_walls_rig.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_rings.h"
#include "bullets/round_bone.h"
#include "runtime/input/key_codes.h"

namespace test {
namespace {

using BoneRings = BoneWallGame;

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
    EXPECT_NEAR(ring[k]->get_number("angle"), 90.0 * static_cast<double>(k) + 180, 1e-9) << "pointing inward";
    EXPECT_EQ(ring[k]->get_number("duration"), 30 + 2 * 10 + 24);
  }
  EXPECT_NEAR(ring[1]->y, 240, 1e-9) << "counterclockwise: bone 1 above the centre";
  const std::vector<rt::Instance*> circle = of("bone_box_round");
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0]->get_number("gap"), 50) << "through the bones' inner ends";
  EXPECT_EQ(circle[0]->get_number("duration"), 10);
  frames(26);
  for (rt::Instance* b : ring) EXPECT_NEAR(distance_from_centre(*b), 60, 1e-9) << "in place";
  frames(56 + 16 - 26);
  for (rt::Instance* b : ring) EXPECT_NEAR(distance_from_centre(*b), 80, 1e-9) << "out again";
}

TEST_F(BoneRings, a_fixed_rings_count_follows_its_step_and_a_step_of_0_or_less_makes_none) {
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
    hw::oRoundBone* r = hw::Battle_MakeBoneWallRound_Rotate(*game, angle, length, type, 30, -1, sound, anim);
    return r;
  }
  std::vector<hw::battle_bone_rd*> rays() {
    std::vector<hw::battle_bone_rd*> found;
    for (rt::Instance* i : of("battle_bone_rd")) found.push_back(static_cast<hw::battle_bone_rd*>(i));
    return found;
  }
};

TEST_F(RotatingRings, eight_rays_set_before_they_exist_stand_45_degrees_apart_and_follow_the_board) {
  hw::oRoundBone* r = ring(0, 80, 0);
  r->_bones_num = 8;
  frames(1);
  ASSERT_EQ(rays().size(), 8u);
  frames(1);
  board().x = 340;
  board().y = 300;
  frames(1);
  const std::vector<hw::battle_bone_rd*> made = rays();
  for (std::size_t k = 0; k < made.size(); ++k) {
    SCOPED_TRACE(k);
    const double theta = 3 + 45.0 * static_cast<double>(k);
    const double a = theta * std::numbers::pi / 180;
    EXPECT_NEAR(made[k]->x, 340 + 130 * std::cos(a), 1e-9);
    EXPECT_NEAR(made[k]->y, 300 - 130 * std::sin(a), 1e-9);
    EXPECT_NEAR(made[k]->dir, theta + 180, 1e-9);
    EXPECT_EQ(made[k]->length, 0) << "still waiting to grow";
  }
  frames(30 + 16);
  EXPECT_EQ(made[0]->length, 80) << "grown";
  frames(600);
  EXPECT_EQ(made[0]->length, 80) << "no duration: no shrink";
}

TEST_F(RotatingRings, a_ring_warns_with_a_circle_through_its_inner_ends_unless_it_is_silent) {
  struct Row {
    bool sound, anim;
    int circles, warnings;
    double first_length;
  };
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
    clear_bullets();
  }
  hw::Battle_MakeBoneWallRound_Rotate(*game, 0, 80, 0, 10, 20, false, false);
  frames(100);
  EXPECT_EQ(rays().at(0)->length, 80) << "without the animation a duration changes nothing";
}

// A still ring whose ray 0 points left from (450, 320), over a soul at (410, 320) that holds no
// direction: a blue ray spares it, every other kind does what its type does.
TEST_F(RotatingRings, a_ray_on_the_soul_hurts_or_heals_by_its_type) {
  struct Row {
    double type;
    bool hold_a_direction;
    Hit want;
  };
  const Row rows[] = {
      {0, false, Hit::hurt}, {1, false, Hit::none}, {1, true, Hit::hurt},
      {2, false, Hit::hurt}, {2, true, Hit::none},  {3, false, Hit::heal},
  };
  ctl()._player_inv = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    SCOPED_TRACE(row.hold_a_direction);
    hw::oRoundBone* r = hw::Battle_MakeBoneWallRound_Rotate(*game, -1.5, 80, row.type, 0, -1, false, false);
    r->_bones_num = 1;
    frames(2);
    r->_bones_enabled = 0;
    hw::Player_SetHp(*game, 5);
    soul().x = 410;
    soul().y = 320;
    soul().set_field("_inv", 0.0);
    if (row.hold_a_direction) hold(rt::key::Up);
    EXPECT_STREQ(name_of(one_frame()), name_of(row.want));
    if (row.hold_a_direction) release(rt::key::Up);
    clear_bullets();
    frames(1);
  }
}

// Base cap, body and tip cap from the base outward; a ray shorter than its caps has no body, a
// shrunk one draws nothing. Blue, orange, heal green, else white.
TEST_F(RotatingRings, a_ray_draws_its_caps_and_body_in_its_types_colour) {
  struct Row {
    double length, type;
    std::size_t pieces;
    int colour;
  };
  const Row rows[] = {
      {40, 0, 3, 0xFFFFFF}, {40, 1, 3, 0xFFA914}, {40, 2, 3, 0x40A0FF}, {40, 3, 3, 0x00FF00},
      {40, 7, 3, 0xFFFFFF}, {8, 0, 2, 0xFFFFFF},  {0, 0, 0, 0xFFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    SCOPED_TRACE(row.type);
    auto* ray = game->create<hw::battle_bone_rd>(320, 300);
    ray->length = row.length;
    ray->dir = 0;
    ray->type = row.type;
    frames(1);
    std::vector<rt::RecordedSprite> drawn;
    for (const auto& s : renderer.sprites)
      if (s.sprite == game->sprites().find("spr_bone_end") || s.sprite == game->sprites().find("spr_bone_body"))
        drawn.push_back(s);
    ASSERT_EQ(drawn.size(), row.pieces);
    for (const auto& s : drawn) EXPECT_EQ(s.colour, row.colour);
    if (row.pieces == 3) {
      EXPECT_EQ(drawn[0].x, 323) << "the base cap's centre";
      EXPECT_EQ(drawn[1].x, 340) << "the body's middle";
      EXPECT_EQ(drawn[1].xscale, (40 - 12) / 2.0);
      EXPECT_EQ(drawn[2].x, 357) << "the tip cap's centre";
      EXPECT_EQ(drawn[2].xscale, -1);
    }
    game->destroy(*ray);
  }
}

}  // namespace
}  // namespace test
