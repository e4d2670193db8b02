// The warning markers: red and yellow by turns, gone after their duration with or without a
// sound, drawn as the same rectangle whichever corner comes first.
#include "bone_walls_rig.h"
#include "bullets/bone_boxes.h"

namespace test {
namespace {

using BoneBoxes = BoneWallGame;

// The colours are packed with red in the lowest byte: 255 is red alone, and 65535 adds full green
// (255 * 256) to make yellow.
constexpr int kRed = 255, kYellow = 65535;

TEST_F(BoneBoxes, a_box_flashes_red_first_every_5_frames_and_goes_after_its_duration) {
  auto* box = game->create<hw::bone_box>();
  box->duration = 12;
  const int gone_sounds = played("snd_bone_out");
  std::vector<int> colours;
  // Each colour is read before its frame runs, so entry i is the colour after i frames: 0 to 4
  // red, 5 to 9 yellow, 10 red again. Eleven frames leave the box one short of its duration of 12.
  for (int i = 0; i < 11; ++i) {
    colours.push_back(box->color);
    frames(1);
  }
  EXPECT_EQ(colours, (std::vector<int>{kRed, kRed, kRed, kRed, kRed, kYellow, kYellow, kYellow, kYellow, kYellow,
                                       kRed}));
  EXPECT_TRUE(box->exists());
  EXPECT_EQ(played("snd_bone_out"), gone_sounds);
  // The id is taken while the box still exists, so the check after its last frame need not touch
  // the pointer.
  const rt::InstanceId id = box->id();
  frames(1);
  EXPECT_FALSE(game->exists(id)) << "gone in the 12th frame";
  EXPECT_EQ(played("snd_bone_out"), gone_sounds + 1);
}

TEST_F(BoneBoxes, short_and_silent_markers_expire_in_their_first_frame) {
  struct Row {
    const char* what;
    double duration;
    bool round, audio;
    int sounds;
  };
  const Row rows[] = {
      {"box, duration 0", 0, false, true, 1},
      {"box, duration 1", 1, false, true, 1},
      {"silent box", 1, false, false, 0},
      {"circle, always heard", 1, true, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    hw::warning_marker* m = row.round ? static_cast<hw::warning_marker*>(game->create<hw::bone_box_round>())
                                      : game->create<hw::bone_box>();
    m->duration = row.duration;
    // Only the box is given an `audio` setting, so the cast holds just for the rows that are not
    // round.
    if (!row.round) static_cast<hw::bone_box*>(m)->audio = row.audio;
    const rt::InstanceId id = m->id();
    // Counting from here keeps the sounds of earlier rows out of this row's result.
    const int before = played("snd_bone_out");
    frames(1);
    EXPECT_FALSE(game->exists(id));
    EXPECT_EQ(played("snd_bone_out") - before, row.sounds);
  }
}

// Filled at half alpha, then outlined fully, between the two corners whichever order they come in.
TEST_F(BoneBoxes, corners_in_either_order_draw_the_same_rectangle_and_a_box_never_hurts) {
  // The soul stands inside the rectangle, x 250 to 350 and y 280 to 330, so a box that hurt would
  // show in the hp check at the end.
  soul().x = 300;
  soul().y = 300;
  for (auto [x1, y1, x2, y2] : {std::array{250.0, 280.0, 350.0, 330.0}, std::array{350.0, 330.0, 250.0, 280.0}}) {
    auto* box = game->create<hw::bone_box>();
    box->x1 = x1, box->y1 = y1, box->x2 = x2, box->y2 = y2;
    box->duration = 100;
    frames(1);
    const std::vector<rt::RecordedRectangle> drawn = rectangles_in(kRed);
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& r : drawn) {
      EXPECT_EQ(std::min(r.x1, r.x2), 250);
      EXPECT_EQ(std::max(r.x1, r.x2), 350);
      EXPECT_EQ(std::min(r.y1, r.y2), 280);
      EXPECT_EQ(std::max(r.y1, r.y2), 330);
    }
    EXPECT_FALSE(drawn[0].outline);
    EXPECT_DOUBLE_EQ(drawn[0].alpha, 0.5);
    EXPECT_TRUE(drawn[1].outline);
    EXPECT_DOUBLE_EQ(drawn[1].alpha, 1);
    // With a duration of 100 this box would still be drawn in the second pass and spoil the count
    // of two rectangles.
    game->destroy(*box);
  }
  EXPECT_EQ(hp(), 10);
}

}  // namespace
}  // namespace test
