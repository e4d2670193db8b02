// Warning knives: what the strike does by type, shield, the soul's place and the held directions,
// and what the strip's contact does after it.
#include "bullets/knife.h"
#include "runtime/input/key_codes.h"
#include "core/player/health.h"
#include "soul_rig.h"
#include "support/pending_heals.h"

namespace test {
namespace {

class Knives : public SoulGame {
 protected:
  // A knife of `type` at (320, 320), upright, with a 10-px strip, 3 frames of warning and a strike
  // of 4; its strip shows on the second step and the strike lands at the start of the third frame.
  rt::InstanceId knife(double type, double knife_time = 10) {
    return hw::Battle_MakeKvKnife(*game, 320, 320, rt::kNoone, 0, type, 10, 3, knife_time, 4)->id();
  }
  void drop(rt::InstanceId id) {
    if (rt::Instance* left = game->find(id)) game->destroy(*left);
  }
};

constexpr double kOffStrip = 500;

// The soul stands on the strip (or beside it) while it shows and has left it when the strike
// lands: the strike does not look again.
TEST_F(Knives, the_strike_by_type_shield_place_and_held_direction) {
  struct Row {
    double type, kr;
    bool karma_fight, shield, on_strip, held;
    double want_hp, want_kr;
    const char* sound;  // "" none
  };
  const Row rows[] = {
      {0, 0, false, false, true, false, 6, 0, "snd_hurt"},
      {0, 0, false, false, true, true, 6, 0, "snd_hurt"},
      {1, 0, false, false, true, false, 10, 0, ""},
      {1, 0, false, false, true, true, 6, 0, "snd_hurt"},
      {2, 0, false, false, true, false, 6, 0, "snd_hurt"},
      {2, 0, false, false, true, true, 10, 0, ""},
      {3, 0, false, false, true, false, 14, 0, "snd_item_heal"},
      {0, 0, false, true, true, false, 10, 0, "snd_ding"},
      {3, 0, false, true, true, false, 10, 0, "snd_ding"},
      {0, 0, false, false, false, false, 10, 0, ""},
      {3, 0, false, false, false, false, 10, 0, ""},
      {4, 0, false, false, false, false, 10, 0, ""},
      {0, 2, true, false, true, false, 6, 2, "snd_hurt"},  // no karma: the strike takes HP
      {4, 5, true, false, true, false, 0, 0, "snd_hurt"},  // red kills through karma: last
  };
  turn_with("battle_soul_red");
  frames(2);  // the soul's appearance, with its own ding
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    soul().x = row.on_strip ? 320 : kOffStrip;
    soul().y = 320;
    hw::Player_SetHp(*game, 10);
    hw::Player_SetKR(*game, row.kr);
    game->global.kr = row.karma_fight;
    game->global.shielding = row.shield;
    if (row.held) hold(rt::key::Up);
    const int hurts = played("snd_hurt"), heals = played("snd_item_heal"), dings = played("snd_ding");
    const rt::InstanceId id = knife(row.type);
    frames(2);  // the strip shows on the second step
    soul().x = kOffStrip;
    frames(2);
    EXPECT_EQ(hp_after_heals(*game), row.want_hp);
    EXPECT_EQ(hw::Player_GetKR(*game), row.want_kr);
    const std::string sound = row.sound;
    EXPECT_EQ(played("snd_hurt") - hurts, sound == "snd_hurt" ? 1 : 0);
    EXPECT_EQ(played("snd_item_heal") - heals, sound == "snd_item_heal" ? 1 : 0);
    EXPECT_EQ(played("snd_ding") - dings, sound == "snd_ding" ? 1 : 0);
    release(rt::key::Up);
    game->global.shielding = false;
    game->global.kr = false;
    drop(id);
    if (row.want_hp > 0) frames(40);  // the invincibility runs out
  }
}

// A soul that steps onto the strip after the strike takes the contact's damage, the enemy attack
// times the multiplier or a karma hit, and never the strike's.
TEST_F(Knives, later_contact_takes_the_contact_damage_never_the_strike) {
  turn_with("battle_soul_red");
  ctl()._player_inv = 3;
  hw::Battle_SetEnemyAtk(*game, 1);
  soul().x = kOffStrip;
  hw::Player_SetHp(*game, 20);
  const rt::InstanceId id = knife(0, 30);
  game->find(id)->set_field("damage_multipy", 2.0);
  frames(4);
  ASSERT_EQ(hw::Player_GetHp(*game), 20) << "off the strip at the strike";
  soul().x = 318;  // on the strip's left half: the strip is centred on the knife
  frames(1);
  EXPECT_EQ(hw::Player_GetHp(*game), 18);
  frames(2);
  EXPECT_EQ(hw::Player_GetHp(*game), 18) << "the hurt's invincibility";
  frames(1);
  EXPECT_EQ(hw::Player_GetHp(*game), 16) << "again once it has run out";
  game->global.kr = true;
  frames(3);
  EXPECT_GT(hw::Player_GetKR(*game), 0) << "in a karma fight the contact is a karma hit";
  game->global.kr = false;
  drop(id);
}

// The green strike heals its 4; every frame of contact from the strike's own step on heals 1 more,
// as no invincibility starts. A red strip's contact does nothing.
TEST_F(Knives, a_green_strip_heals_on_every_contact_frame_and_a_red_one_not_at_all) {
  turn_with("battle_soul_red");
  ctl()._player_inv = 3;
  hw::Player_SetHp(*game, 5);
  const int heals = played("snd_item_heal");
  const rt::InstanceId green = knife(3);
  frames(3);
  EXPECT_EQ(hp_after_heals(*game), 10) << "the strike and its frame's contact";
  frames(3);
  EXPECT_EQ(hp_after_heals(*game), 13);
  EXPECT_EQ(played("snd_item_heal") - heals, 5);
  drop(green);
  frames(20);  // the heals arrive

  soul().x = kOffStrip;
  hw::Player_SetHp(*game, 10);
  const rt::InstanceId red = knife(4);
  frames(3);
  soul().x = 320;
  frames(5);
  EXPECT_EQ(hw::Player_GetHp(*game), 10);
  EXPECT_EQ(soul().get_number("_inv"), 0) << "not even a flash";
  drop(red);
}

TEST_F(Knives, the_knife_maker_draws_four_numbers_whatever_it_is_given) {
  turn_with("battle_soul_red", 100, 300);
  game->random().set_seed(7);
  hw::Battle_MakeKvKnife(*game, 1, 2, rt::kNoone, 3, 0);
  const double after_given = game->random().real(1);
  game->random().set_seed(7);
  auto* k = hw::Battle_MakeKvKnife(*game);
  EXPECT_EQ(game->random().real(1), after_given);
  EXPECT_GE(k->type, 0);
  EXPECT_LE(k->type, 2);
}

// In Easy the strike timer, a frame and a half, runs whole frames: the strike lands a frame later,
// so the contact lands first and its invincibility blocks the strike.
TEST_F(Knives, in_easy_the_contact_comes_first_and_its_invincibility_blocks_the_strike) {
  turn_with("battle_soul_red");
  game->global.mode = 1;
  ctl()._player_inv = 30;
  hw::Player_SetHp(*game, 20);
  hw::Battle_MakeKvKnife(*game, soul().x, soul().y, rt::kNoone, 0, 0, 10, 3, 10, 6);
  frames(6);
  EXPECT_EQ(hw::Player_GetHp(*game), 20 - hw::Battle_GetDamage(*game)) << "the contact, not the strike of 6";
  game->global.mode = 0;
}

}  // namespace
}  // namespace test
