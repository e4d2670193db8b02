// Damage numbers: their lifetime, the display codes, the bar without a maximum, the digits'
// placement, and an enemy showing damage through Battle_AttackDamage.
#include "battle/fight/battle_damage.h"
#include "battle/fight/fight_ops.h"
#include "menu_rig.h"

namespace test {
namespace {

class DamageNumber : public MenuGame {
 protected:
  void SetUp() override { start_menu(); }
};

// The number is made outside a frame, so the first frames(1) is the one that brings it into view.
TEST_F(DamageNumber, lives_its_display_time_plus_two_frames_hidden_in_the_first) {
  auto* number = game->create<hw::battle_damage>(320, 200);
  number->display_time = 10;
  const rt::InstanceId id = number->id();
  EXPECT_FALSE(number->visible);  // its creation frame
  frames(1);
  EXPECT_TRUE(number->visible);
  // Its creation frame and 11 more: it goes in the 12th step after it was made.
  EXPECT_EQ(frames_until([&] { return !game->exists(id); }), 10 + 2 - 1);
}

TEST_F(DamageNumber, hops_up_and_comes_to_rest_at_its_start_height) {
  auto* number = game->create<hw::battle_damage>(320, 200);
  frames(4);
  // y grows downwards, so a smaller y is higher on the screen.
  EXPECT_LT(number->y, 200);
  frames(30);
  // Exact equality after 34 frames: the landing snaps to the start height and leaves no speed that
  // would move it on.
  EXPECT_EQ(number->y, 200);
  EXPECT_EQ(number->vspeed(), 0);
}

TEST(DamageCodes, each_code_shows_its_word_and_minus_one_shows_nothing) {
  struct Row {
    double damage;
    const char* sprite;
  };
  // -6 shares the word of -2. 0 and 17 are ordinary amounts, which have no word sprite.
  const Row rows[] = {{-1, nullptr},
                      {-2, "spr_battle_damage_miss"},
                      {-3, "spr_battle_damage_block"},
                      {-4, "spr_battle_damage_no_effect"},
                      {-5, "spr_battle_damage_parry"},
                      {-6, "spr_battle_damage_miss"},
                      {0, nullptr},
                      {17, nullptr}};
  for (const Row& r : rows) {
    const char* got = hw::damage_code_sprite(r.damage);
    // A null result is turned into an empty string on both sides, so the text is compared and not
    // the pointers.
    EXPECT_EQ(got ? std::string(got) : "", r.sprite ? std::string(r.sprite) : "") << r.damage;
  }
}

TEST(DamageDigits, odd_counts_centre_the_middle_digit_even_ones_the_gap) {
  constexpr double G = 15;
  EXPECT_EQ(hw::battle_damage::first_digit_x(320, 1, G), 320);
  EXPECT_EQ(hw::battle_damage::first_digit_x(320, 2, G), 320 - G / 2);
  EXPECT_EQ(hw::battle_damage::first_digit_x(320, 3, G), 320 - (G + 1));
  EXPECT_EQ(hw::battle_damage::first_digit_x(320, 4, G), 320 - G / 2 - (G + 1));
}

TEST_F(DamageNumber, a_bar_without_a_maximum_has_no_fill) {
  auto& number = *game->create<hw::battle_damage>(320, 200);
  number._bar_hp = 30;
  // With no maximum set the fill is 0 instead of a division by zero; with 60 it is a percentage,
  // 30 of 60 giving 50.
  EXPECT_EQ(number.bar_fill(), 0);
  number.bar_hp_max = 60;
  EXPECT_EQ(number.bar_fill(), 50);
}

TEST_F(DamageNumber, attack_damage_shows_a_number_and_lowers_the_enemys_hp) {
  rt::Instance& probe = *enemy(1);
  hw::Battle_AttackDamage(*game, probe, 100, 80, 30);
  EXPECT_EQ(hw::Battle_GetMenuFightDamage(*game), 30);
  // The enemy's HP is lowered within the call, 80 - 30 = 50, before any frame runs.
  EXPECT_EQ(probe.get_number("_hp"), 50);
  auto* number = game->first<hw::battle_damage>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->x, 320);
  EXPECT_EQ(number->y, probe.y);
  EXPECT_EQ(number->bar_hp_target, 50);
  EXPECT_EQ(played("snd_damage"), 1);
  // The target is set at once, but the bar runs down to it over time and must have arrived after
  // 46 frames.
  frames(46);
  EXPECT_EQ(number->_bar_hp, 50);
}

}  // namespace
}  // namespace test
