// The FIGHT attack: the knife's damage formula, its timeline from the aim to the end of the menu,
// a miss back to the menu, and the countdown setters' refusals.
#include <cmath>

#include "battle/board_link.h"
#include "battle/enemy_slot_fields.h"
#include "battle/fight/fight_knife.h"
#include "battle/fight/fight_ops.h"
#include "battle/fight/knife_damage.h"
#include "core/player/totals.h"
#include "menu_rig.h"

namespace test {
namespace {

using namespace hw::MENU_PAGE;

TEST(KnifeDamage, falls_off_from_the_centre_and_never_goes_below_zero) {
  struct Row {
    double atk, def, distance, roll, expected;
  };
  const double at13 = std::nearbyint(10 * (1 - 13 / hw::kKnifeFalloffWidth) * 2);
  const Row rows[] = {
      {10, 0, 0, 0, 22},                              // the centre: times 2.2
      {10, 0, 12, 0, 22},                             // still the centre
      {10, 0, 13, 0, at13},                           // the falloff begins
      {10, 0, hw::kKnifeFalloffWidth, 1.5, 0},        // the aim's edge
      {10, 0, hw::kKnifeFalloffWidth + 40, 1.5, 0},   // past it: negative, shown as 0
      {5, 5, 0, 0, 0},                                // ATK = DEF: only the roll
      {5, 5, 0, 1.99, 4},                             // ... at most 4 after rounding
      {5, 5, 0, 1.0, 2},                              // 2.2 rounds to 2
      {2, 9, 0, 1.5, 0},                              // DEF beyond ATK
  };
  for (const Row& r : rows)
    EXPECT_EQ(hw::knife_damage(r.atk, r.def, r.distance, r.roll), r.expected) << r.distance << " " << r.roll;
}

class FightAim : public MenuGame {
 protected:
  void SetUp() override {
    start_menu();
    game->random().set_seed(7);
    press({kConfirm});  // FIGHT
    press({kConfirm});  // the one target
    ASSERT_EQ(page(), FIGHT_AIM);
    lines().clear();
  }
  hw::battle_menu_fight_knife& knife() {
    auto* k = game->first<hw::battle_menu_fight_knife>();
    EXPECT_NE(k, nullptr);
    return *k;
  }
  // Frames spent on the page before it changes.
  int frames_on(int on) { return frames_until([&] { return page() != on; }, 200); }
};

TEST_F(FightAim, a_strike_while_the_aim_waits_uses_its_start_position_and_the_pages_count_down) {
  frames(3);
  hw::battle_menu_fight_knife& k = knife();
  const double start = k.aim_position();
  const hw::BoardFrame board = hw::board_frame(*game);
  EXPECT_GT(std::abs(start - board.x), board.left - 30);  // near an edge
  press({kConfirm});
  EXPECT_EQ(page(), FIGHT_ANIM);
  EXPECT_EQ(soul().x, start);
  const double distance = std::abs(k.x - start);
  const double atk = hw::Player_GetAtkTotal(*game), def = hw::Battle_GetEnemyDEF(*game, 1);
  const double damage = hw::Battle_GetMenuFightDamage(*game);
  EXPECT_GE(damage, hw::knife_damage(atk, def, distance, 0));
  EXPECT_LE(damage, hw::knife_damage(atk, def, distance, 2));
  EXPECT_EQ(count("battle_menu_fight_aim_effect"), 1);
  EXPECT_EQ(count("battle_menu_fight_anim_knife"), 1);
  // 25-frame countdowns: each page ends in the 26th battle step that finds it; the strike's own
  // frame already had the first of page 3's.
  EXPECT_EQ(frames_on(FIGHT_ANIM), 25);
  EXPECT_EQ(frames_on(FIGHT_DAMAGE), 26);
  EXPECT_EQ(page(), NONE);
  EXPECT_EQ(menu_events(), (std::vector<std::string>{"3", "3", "5"}));
  frames(16);
  EXPECT_EQ(count("battle_menu_fight_knife"), 0);
}

TEST_F(FightAim, no_strike_reaches_the_miss_line_and_the_menu_starts_again) {
  const int frames_taken = frames_until([&] { return count("battle_menu_fight_knife") == 0; }, 200);
  EXPECT_LT(frames_taken, 11 + 65 + 1 + 5 + 2);
  EXPECT_EQ(hw::Battle_GetMenuFightDamage(*game), -1);
  EXPECT_TRUE(menu_events().empty());  // neither 3 nor 5
  EXPECT_EQ(ctl()._state, hw::BATTLE_STATE::MENU);
  EXPECT_EQ(page(), BUTTONS);
}

TEST_F(FightAim, countdown_setters_and_page_ends_refuse_wrong_pages_and_values) {
  EXPECT_FALSE(hw::Battle_SetMenuFightAnimTime(*game, -2));
  EXPECT_TRUE(hw::Battle_SetMenuFightAnimTime(*game, -1));
  EXPECT_FALSE(hw::Battle_EndMenuFightAnim(*game));
  EXPECT_FALSE(hw::Battle_EndMenuFightDamage(*game));
  EXPECT_TRUE(hw::Battle_EndMenuFightAim(*game));
  EXPECT_FALSE(hw::Battle_EndMenuFightAim(*game));
  // -1 waits until a script ends the page.
  frames(40);
  EXPECT_EQ(page(), FIGHT_ANIM);
  EXPECT_TRUE(hw::Battle_EndMenuFightAnim(*game));
  EXPECT_FALSE(hw::Battle_SetMenuFightAnimTime(*game, 5));
  EXPECT_TRUE(hw::Battle_SetMenuFightDamageTime(*game, 2));
  EXPECT_EQ(frames_on(FIGHT_DAMAGE), 3);
}

}  // namespace
}  // namespace test
