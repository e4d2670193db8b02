// The typer's game commands in a real window: brom's portrait beside a dialog page, and the
// black cut that veils the screen and lifts 10 frames later.
#include "core/anim/anim.h"
#include "core/view/fader.h"
#include "game_window_fixture.h"
#include "white_room.h"
#include "text/dialog_queue.h"
#include "text/dialog_layout.h"
#include "text/text_typer.h"

namespace test {
namespace {

constexpr Rgb kBone{244, 240, 228};
constexpr Rgb kEyeLight{80, 160, 255};

class PortraitWindowTest : public GameWindowTest {
 protected:
  PortraitWindowTest() {
    game.classes().add<WhiteRoom, rt::Instance>("test_white_room");
    hw::Anim_Init(game);
    hw::Dialog_Init(game);
  }
};

TEST_F(PortraitWindowTest, brom_stands_beside_the_dialog_page_and_the_text_makes_room_for_him) {
  hw::Dialog_Add(game, "{face 1}Hello");
  ASSERT_TRUE(hw::Dialog_Start(game));
  frames(20);
  const hw::Spot page = hw::dialog_text_position(false);  // (60, 340) at the bottom
  const Box brom = lit_box(40, 330, int(page.x) + 110, 460);
  ASSERT_FALSE(brom.empty()) << "the portrait is drawn over the box";
  // Centred 46 px right of and 50 px below the page's first position, 2.5 times 28 by 30 px.
  EXPECT_NEAR((brom.left + brom.right + 1) / 2.0, page.x + 46, 1);
  EXPECT_NEAR(brom.top, page.y + 50 - 40, 1);
  EXPECT_NEAR(brom.right + 1 - brom.left, 70, 1);
  EXPECT_FALSE(find(kBone, brom.left, brom.top, brom.right, brom.bottom).empty());
  EXPECT_FALSE(find(kEyeLight, brom.left, brom.top, brom.right, brom.bottom).empty()) << "brom's calm eyes";
  const Box text = find(kWhite, 40, 330, 600, 460);
  ASSERT_FALSE(text.empty());
  EXPECT_GE(text.left, page.x + 116) << "the page's text starts right of the portrait";
}

TEST_F(PortraitWindowTest, black_cut_10_veils_the_screen_at_once_and_lifts_10_frames_later) {
  game.create<WhiteRoom>();
  game.create<hw::fader>();
  frame();
  ASSERT_EQ(rgb(320, 240), kWhite);
  auto* t = game.create<hw::text_typer>(0, 0);
  t->set_text("{black_cut 10}");
  frame();
  EXPECT_EQ(rgb(320, 240), kBlack) << "black in the frame the command ran";
  frames(9);
  EXPECT_EQ(rgb(320, 240), kBlack);
  frame();
  EXPECT_EQ(rgb(320, 240), kWhite) << "clear 10 frames later";
}

}  // namespace
}  // namespace test
