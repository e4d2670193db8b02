// The shop screen in a real window at double scale: the lower panel's corners, the heart at a
// half pixel, the description panel sliding behind the lower one, and the keeper's line on the
// screen layer.
#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/view/camera.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/shop_registry.h"
#include "support/headless_runtime.h"
#include "window/game_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kHeartShade{0xb0, 0, 0};

class ShopWindowTest : public GameWindowTest {
 protected:
  ShopWindowTest() {
    hw::Flag_Init(game);
    hw::Anim_Init(game);
    hw::Shop_Init(game);
    game.create<hw::camera>();
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::SHOP, 0.0);
    game.room_goto(game.room_find("room_shop"));
    frames(3);
  }
  // The colour of the world point (x, y) of the shop's 320x240 area, shown at twice the size.
  Rgb world(int x, int y) const { return rgb(2 * x, 2 * y); }
  ScratchDir dir;
};

TEST_F(ShopWindowTest, the_panel_corners_are_inclusive_and_the_heart_is_8_by_8_at_a_half_pixel) {
  ASSERT_EQ(game.first<hw::shop>()->_state, hw::SHOP_STATE::MENU);
  for (auto [x, y] : {std::pair{0, 120}, std::pair{3, 123}, std::pair{319, 239}, std::pair{316, 236},
                      std::pair{209, 200}, std::pair{213, 239}})
    EXPECT_EQ(world(x, y), kWhite) << x << "," << y;
  for (auto [x, y] : {std::pair{4, 124}, std::pair{315, 235}, std::pair{208, 200}, std::pair{214, 200}})
    EXPECT_EQ(world(x, y), kBlack) << x << "," << y;

  // Menu row 0: top left (229, 134.5), so (458, 269) on the window, 16 by 16.
  const Box heart = find(kRed, 440, 250, 500, 300);
  ASSERT_FALSE(heart.empty());
  EXPECT_EQ(heart.left, 458);
  EXPECT_EQ(heart.top, 269);
  EXPECT_EQ(heart.right, 473);
  const Box tip = find(kHeartShade, 440, 250, 500, 300);  // the bottom row is the shaded tip
  EXPECT_EQ(tip.bottom, 284);
}

TEST_F(ShopWindowTest, the_description_panel_slides_up_from_behind_the_lower_panel) {
  hw::Shop_GoState(game, hw::SHOP_STATE::BUY);
  frame();  // 112: its top frame shows above the lower panel
  EXPECT_EQ(world(260, 113), kWhite);
  EXPECT_EQ(world(260, 118), kBlack);
  EXPECT_EQ(world(260, 110), kBlack);
  EXPECT_EQ(world(260, 126), kBlack);  // the lower panel stays in front
  frames(9);  // 40: wholly above the lower panel
  EXPECT_EQ(world(260, 41), kWhite);
  EXPECT_EQ(world(211, 100), kWhite);
  EXPECT_EQ(world(317, 100), kWhite);
  EXPECT_EQ(world(260, 116), kBlack);  // the inner rectangle's last row
  EXPECT_EQ(world(260, 118), kWhite);
  EXPECT_EQ(world(300, 100), kBlack);
  EXPECT_EQ(world(260, 38), kBlack);
}

// The line stands at (40, 260) of the screen layer, not of the doubled world.
TEST_F(ShopWindowTest, the_keepers_line_is_typed_on_the_screen_layer) {
  hw::Shop_DialogStart(game, "HHHH");
  frames(20);
  const Box line = find(kWhite, 30, 250, 200, 300);
  ASSERT_FALSE(line.empty());
  EXPECT_GE(line.left, 40);
  EXPECT_LT(line.left, 50);
  EXPECT_GE(line.top, 260);
  EXPECT_LT(line.top, 275);
}

}  // namespace
}  // namespace test
