// The straight walls: where each puts its row and its warning box, when the bones slide in, hold,
// slide out and go, and the one warning sound of walls made together.
#include <functional>

#include "bone_walls_rig.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_walls.h"
#include "core/music/sound_effects.h"

namespace test {
namespace {

using BoneWalls = BoneWallGame;

using WallMaker = void (*)(hw::Game&, double, double, double, double, rt::ClassId, rt::SpriteId, rt::SpriteId);

struct Wall {
  const char* side;
  WallMaker make;
  std::size_t count;
  double first_x, first_y, last_x, last_y;  // at the call
  double in_x, in_y;                         // how the first bone moves in
  std::array<double, 4> box;
};

// LENGTH 20; the bones are spaced by the cap's height, 10 px. The board's interior runs x 37 to
// 603 and y 255 to 385.
const Wall kWalls[] = {
    {"bottom", hw::Battle_MakeBoneWallBottom, 58, 34, 400, 604, 400, 0, -20, {38, 366, 601, 383}},
    {"top", hw::Battle_MakeBoneWallTop, 58, 34, 240, 604, 240, 0, 20, {38, 274, 601, 255}},
    {"left", hw::Battle_MakeBoneWallLeft, 14, 22, 255, 22, 385, 20, 0, {38, 256, 55, 383}},
    {"right", hw::Battle_MakeBoneWallRight, 14, 618, 255, 618, 385, -20, 0, {602, 256, 583, 383}},
};

TEST_F(BoneWalls, each_wall_lays_its_row_beyond_its_edge_and_warns_inside_it) {
  for (const Wall& w : kWalls) {
    SCOPED_TRACE(w.side);
    w.make(*game, 10, 20, 30, 1, rt::kNoone, -1, -1);
    const std::vector<rt::Instance*> row = bones();
    ASSERT_EQ(row.size(), w.count);
    EXPECT_EQ(row.front()->x, w.first_x);
    EXPECT_EQ(row.front()->y, w.first_y);
    EXPECT_EQ(row.back()->x, w.last_x);
    EXPECT_EQ(row.back()->y, w.last_y);
    EXPECT_EQ(row.front()->get_number("length"), 20);
    EXPECT_EQ(row.front()->get_number("type"), 1);
    EXPECT_EQ(row.front()->get_number("duration"), 30 + 2 * 10 + 24);
    const std::vector<rt::Instance*> boxes = of("bone_box");
    ASSERT_EQ(boxes.size(), 1u);
    const std::array<double, 4> corners{boxes[0]->get_number("x1"), boxes[0]->get_number("y1"),
                                        boxes[0]->get_number("x2"), boxes[0]->get_number("y2")};
    EXPECT_EQ(corners, w.box);
    EXPECT_EQ(boxes[0]->get_number("duration"), 10);
    clear_bullets();
  }
}

// With PAUSE 10 and DURATION 30, in frames after the call: the box goes in the 10th; the bones
// arrive over the 11th to 18th, hold, leave over the 57th to 72nd to one length beyond their
// start, and go in the 75th (their duration of 74 runs from the first frame after the call).
TEST_F(BoneWalls, a_walls_bones_slide_in_hold_slide_out_and_go) {
  for (const Wall& w : kWalls) {
    SCOPED_TRACE(w.side);
    w.make(*game, 10, 20, 30, 0, rt::kNoone, -1, -1);
    rt::Instance* bone = bones().front();
    const rt::InstanceId id = bone->id();
    const double x0 = bone->x, y0 = bone->y;
    auto at = [&](double share) { return std::array{x0 + w.in_x * share, y0 + w.in_y * share}; };
    auto moving = [&] { return w.in_x != 0 ? std::array{bone->x, y0} : std::array{x0, bone->y}; };
    const int bone_outs = played("snd_bone_out");
    frames(9);
    EXPECT_EQ(count("bone_box"), 1);
    frames(1);
    EXPECT_EQ(count("bone_box"), 0);
    EXPECT_EQ(played("snd_bone_out"), bone_outs + 1);
    EXPECT_EQ(moving(), at(0)) << "still waiting";
    frames(8);
    EXPECT_EQ(moving(), at(1)) << "in place";
    frames(56 - 18);
    EXPECT_EQ(moving(), at(1)) << "held";
    frames(72 - 56);
    EXPECT_EQ(moving(), at(-1)) << "out, one length beyond";
    frames(74 - 72);
    EXPECT_TRUE(game->exists(id));
    frames(1);
    EXPECT_FALSE(game->exists(id));
    EXPECT_EQ(bones().size(), 0u);
  }
}

// The bone shakes across its motion as it arrives: +2, +2, -1, -1, +1, +1, then back to rest.
TEST_F(BoneWalls, a_wall_bone_jitters_along_the_edge) {
  hw::Battle_MakeBoneWallBottom(*game, 10, 20, 30);
  rt::Instance* bone = bones().front();
  std::vector<double> offsets;
  for (int i = 0; i < 8; ++i) {
    frames(1);
    offsets.push_back(bone->x - 34);
  }
  EXPECT_EQ(offsets, (std::vector<double>{2, 2, -1, -1, 1, 1, 0, 0}));
}

TEST_F(BoneWalls, pause_0_or_1_moves_at_once_and_duration_minus_1_holds) {
  for (double pause : {0.0, 1.0}) {
    SCOPED_TRACE(pause);
    const int bone_outs = played("snd_bone_out");
    hw::Battle_MakeBoneWallBottom(*game, pause, 20, -1);
    rt::Instance* bone = bones().front();
    EXPECT_EQ(bone->get_number("duration"), -1);
    frames(1);
    EXPECT_EQ(count("bone_box"), 0) << "gone in its first frame";
    EXPECT_EQ(played("snd_bone_out"), bone_outs + 1);
    frames(1);
    EXPECT_LT(bone->y, 400) << "moving in";
    frames(600);
    EXPECT_EQ(bone->y, 380) << "still in place";
    clear_bullets();
  }
}

// The warning restarts: however many walls start in a frame, one warning sound plays.
TEST_F(BoneWalls, two_walls_in_one_frame_sound_one_warning_and_keep_their_own_boxes) {
  const rt::VoiceId earlier = hw::play_sound(*game, "snd_exclamation");
  const int before = played("snd_exclamation");
  hw::Battle_MakeBoneWallBottom(*game, 20, 20, 30);
  hw::Battle_MakeBoneWallTop(*game, 20, 20, 30);
  EXPECT_EQ(played("snd_exclamation"), before + 2);
  EXPECT_FALSE(game->audio().is_playing(earlier));
  EXPECT_FALSE(game->audio().is_playing(earlier + 1));
  EXPECT_TRUE(game->audio().is_playing(earlier + 2));
  EXPECT_EQ(count("bone_box"), 2);
}

// A wall keeps the board of its call; sprites without a height make no wall rather than an
// endless row.
TEST_F(BoneWalls, a_wall_stays_where_the_board_was_and_heightless_sprites_make_no_bones) {
  hw::Battle_MakeBoneWallLeft(*game, 0, 20, -1);
  board().x += 40;
  frames(20);
  EXPECT_EQ(bones().front()->x, 42);
  clear_bullets();
  const rt::SpriteId none = 100000;
  hw::Battle_MakeBoneWallBottom(*game, 10, 20, 30, 0, rt::kNoone, none, none);
  EXPECT_EQ(bones().size(), 0u);
  EXPECT_EQ(count("bone_box"), 0) << "nor a warning for nothing";
}

}  // namespace
}  // namespace test
