// The battle HUD and a damage number in a real window: the bars of HP 12 of 20 with KR 5, and a
// two-digit number centred on its x.
#include "battle/fight/battle_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle_window_fixture.h"

namespace test {
namespace {

constexpr Rgb kYellow{255, 255, 0}, kMagenta{255, 0, 255}, kDarkRed{192, 0, 0};

class BattleHudWindow : public BattleWindowTest {
 protected:
  void enter() {
    game.room_goto(game.room_find("room_battle"));
    frames(35);  // the HUD has slid into place
    game.first<hw::battle_ui>()->timer[0] = -1;  // no karma drain while we look
  }
};

TEST_F(BattleHudWindow, hp_12_of_20_with_kr_5_shows_yellow_magenta_and_the_back) {
  enter();
  game.global.kr = true;
  hw::Player_SetHpMax(game, 20);
  hw::Player_SetHp(game, 12);
  hw::Player_SetKR(game, 5);
  frame();
  // The bars start at x + 245 = 275, 21 px high from y - 1 = 400.
  const Box yellow = find(kYellow, 250, 395, 340, 425);
  EXPECT_EQ(yellow.left, 275);
  EXPECT_EQ(yellow.right, 275 + 15 - 1);
  EXPECT_EQ(yellow.top, 400);
  EXPECT_EQ(yellow.bottom, 420);
  const Box magenta = find(kMagenta, 250, 395, 310, 425);
  EXPECT_EQ(magenta.left, 290);
  EXPECT_NEAR(magenta.right, 290 + 6.25 - 1, 1);
  const Box back = find(kDarkRed, 250, 395, 340, 425);
  EXPECT_EQ(back.right, 275 + 25 - 1);
  EXPECT_FALSE(find(kMagenta, 310, 398, 460, 425).empty()) << "the HP text in magenta";
  hw::Player_SetKR(game, 0);
  frame();
  EXPECT_TRUE(find(kMagenta, 250, 395, 460, 425).empty()) << "without KR the text turns white";
}

TEST_F(BattleHudWindow, a_two_digit_number_starts_half_a_glyph_left_of_its_x) {
  enter();
  auto* number = game.create<hw::battle_damage>(320, 235);
  number->damage = 10;
  number->bar_visible = false;
  frames(40);  // it has hopped and come to rest
  const Box digits = find(kRed, 250, 205, 400, 240);  // red digits between the enemy and the board
  ASSERT_FALSE(digits.empty());
  constexpr double kGlyph = 15;
  EXPECT_NEAR(digits.left, 320 - kGlyph / 2 + 3, 1.5);  // the "1" begins one glyph column in
  EXPECT_NEAR(digits.right, 320 - kGlyph / 2 + kGlyph + 1 + kGlyph - 1, 1.5);
}

}  // namespace
}  // namespace test
