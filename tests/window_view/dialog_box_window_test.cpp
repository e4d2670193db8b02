// The dialog box in both placements, drawn in a real window through the border's composition and
// in front of a closed fader.
#include "text/dialog_queue.h"
#include "text/ui_dialog.h"
#include "window_view/view_window_rig.h"

namespace test {
namespace {

// Stands in for the overworld player character until the game has one.
struct WindowPlayerStandIn : rt::Instance {
  bool _moveable_dialog = true;

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef f = rt::find_member(name, {{"_moveable_dialog", &_moveable_dialog}});
    return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
  }
};

class DialogBoxWindowTest : public ViewWindowTest {
 protected:
  DialogBoxWindowTest() : ViewWindowTest(960, 540) {
    hw::Dialog_Init(game);
    hw::Border_SetEnabled(game, true);
    if (game.classes().find("char_player") == rt::kNoone)
      game.classes().add<WindowPlayerStandIn, rt::Instance>("char_player");
  }
  // Opens the box for a player standing at y in the view, with the veil fully closed.
  void open_for_player_at(double y) {
    rt::Instance* player = game.create(game.classes().find("char_player"), 100, y);
    player->sprite_index = game.sprites().find("spr_pixel");
    veil->alpha = 1;
    veil->color = 0x808080;
    hw::Dialog_Add(game, "page");
    ASSERT_TRUE(hw::Dialog_Start(game));
    advance(1);
    frame();
  }
  // The box's white frame and black inside, in game coordinates, on the window.
  void expect_box_at(int game_top) {
    EXPECT_EQ(rgb(160 + 34, 30 + game_top + 2), kWhite);
    EXPECT_EQ(rgb(160 + 300, 30 + game_top + 149), kWhite);
    EXPECT_EQ(rgb(160 + 300, 30 + game_top + 100), kBlack);
    EXPECT_EQ(rgb(160 + 300, 30 + game_top + 153), (Rgb{128, 128, 128})) << "the fader shows below the box";
  }
};

TEST_F(DialogBoxWindowTest, with_the_player_low_in_the_view_the_box_stands_at_the_top) {
  open_for_player_at(400);
  ASSERT_TRUE(game.first<hw::ui_dialog>()->_top);
  expect_box_at(10);
  EXPECT_EQ(rgb(160 + 300, 30 + 400), (Rgb{128, 128, 128}));
}

TEST_F(DialogBoxWindowTest, with_the_player_high_in_the_view_the_box_stands_at_the_bottom) {
  open_for_player_at(100);
  ASSERT_FALSE(game.first<hw::ui_dialog>()->_top);
  expect_box_at(320);
  EXPECT_EQ(rgb(160 + 300, 30 + 100), (Rgb{128, 128, 128}));
}

}  // namespace
}  // namespace test
