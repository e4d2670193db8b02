// The battle intro in a real window: the soul flashes at the player's chest over black and lands
// on the FIGHT button before the battle starts.
#include <cstdlib>

#include "battle/encounter/encounter_start.h"
#include "battle/encounter/encounter_table.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "game_window_fixture.h"
#include "support/still_player.h"
#include "support/headless_runtime.h"
#include "view/view_rig.h"

namespace test {
namespace {


class EncounterWindowTest : public GameWindowTest {
 protected:
  EncounterWindowTest() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    game.classes().add<StillPlayer, hw::char_player>("test_window_player");
    game.add_room({.name = "room_window_field", .instances = {{.class_name = "test_window_player", .x = 100, .y = 80}}});
    game.set_frame_rate(1000);
    make_view_objects(game);
    hw::Encounter_Set(game, 0, -1, -1, -1, "");
    game.room_goto(game.room_find("room_window_field"));
    frame();
  }
  ScratchDir dir;
};

// The centre of the red pixels, or (-1, -1) when none show.
std::array<int, 2> soul_centre(const FramePixels& pixels) {
  const Box box = pixels.find(kRed, 0, 0, rt::kGameWidth, rt::kGameHeight);
  if (box.empty()) return {-1, -1};
  return {(box.left + box.right + 1) / 2, (box.top + box.bottom + 1) / 2};
}

TEST_F(EncounterWindowTest, the_soul_flashes_at_its_start_over_black_and_lands_on_the_fight_button) {
  ASSERT_TRUE(hw::Encounter_Start(game, 0, true, false));
  frames(3);  // creation, the black screen, the first flash
  EXPECT_EQ(rgb(400, 300), kBlack);
  EXPECT_EQ(rgb(215, 162), kWhite) << "the player at twice its size";
  const auto start = soul_centre(*this);
  EXPECT_NEAR(start[0], 200, 1);
  EXPECT_NEAR(start[1], 174, 1);
  frames(6);
  EXPECT_EQ(soul_centre(*this)[0], -1) << "hidden between flashes";

  frames(24 + 35);  // the other flashes and the whole flight
  const auto end = soul_centre(*this);
  EXPECT_NEAR(end[0], 48, 1);
  EXPECT_NEAR(end[1], 454, 1);
  EXPECT_EQ(rgb(215, 162), kBlack) << "the player is no longer drawn";
  EXPECT_EQ(rgb(400, 300), kBlack);
  frames(10);
  EXPECT_EQ(game.room_name(game.room()), "room_battle");
}

}  // namespace
}  // namespace test
