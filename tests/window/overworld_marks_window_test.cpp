// The overworld in a real window: colour tiles show their kind's tint, and the markers' labels
// show in debug mode only.
#include "game_window_fixture.h"
#include "overworld/characters/markers.h"
#include "overworld/puzzle/block_color_puzzle.h"
#include "overworld/triggers/trigger_warp.h"

namespace test {
namespace {

constexpr Rgb kMagenta{255, 0, 255}, kLabelOrange{255, 160, 64};

// The empty class only gives these tests a suite name of their own.
class OverworldWindowTest : public GameWindowTest {};

TEST_F(OverworldWindowTest, a_colour_tile_is_drawn_in_its_kinds_tint) {
  game.create<hw::block_color_puzzle>(100, 100);
  // The kind is carried by image_blend, so setting it before the first frame is enough to change
  // the tint.
  game.create<hw::block_color_puzzle>(140, 100)->image_blend = hw::puzzle_colour::BLUE;
  frame();
  EXPECT_EQ(rgb(110, 110), kMagenta) << "the default kind";
  EXPECT_EQ(rgb(150, 110), kBlue);
  EXPECT_EQ(rgb(130, 110), kBlack) << "between the tiles";
}

TEST_F(OverworldWindowTest, warp_and_landmark_labels_show_in_debug_mode_only) {
  auto* warp = game.create<hw::trigger_warp>(100, 200);
  warp->target_landmark = 2;
  game.create<hw::hint_landmark>(400, 200)->landmark_id = 0;
  // The hidden state is checked first, then the shown one, on the same objects, so each label must
  // appear because of the switch alone.
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    game.global.debug = debug;
    frame();
    EXPECT_EQ(find(kLabelOrange, 90, 190, 200, 230).empty(), !debug) << "the warp's label";
    EXPECT_EQ(find(kLabelOrange, 380, 175, 480, 200).empty(), !debug) << "the landmark's label, above it";
    EXPECT_EQ(lit(100, 200, 120, 220), debug) << "the warp's area";
  }
  // Debug mode is still on from the last pass, so the label can only vanish because the warp is
  // invisible.
  warp->visible = false;
  frame();
  EXPECT_TRUE(find(kLabelOrange, 90, 190, 200, 230).empty()) << "hidden by the debug object's switch";
}

}  // namespace
}  // namespace test
