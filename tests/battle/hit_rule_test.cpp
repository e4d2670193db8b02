// The bullets' hit rule: type against the direction inputs, the shield, karma, invincibility, the
// draining wave and the bone's HP floor; once a frame however it is raised.
#include "bullets/battle_bullet_bone.h"
#include "bullets/bone_makers.h"
#include "bullets/small_bullets.h"
#include "bullets_rig.h"

namespace test {
namespace {

using HitRule = BulletGame;

enum class Dir { none, held, pressed, released };

struct Row {
  const char* cls;
  double type;
  Dir dir;
  bool shield = false, kr = false;
  double inv = 0;
  Hit want;
};

TEST_F(HitRule, the_table_of_type_direction_shield_karma_and_invincibility) {
  const Row rows[] = {
      {"battle_bullet", 0, Dir::none, false, false, 0, Hit::hurt},
      {"battle_bullet", 0, Dir::held, false, false, 0, Hit::hurt},
      {"battle_bullet", 1, Dir::none, false, false, 0, Hit::none},
      {"battle_bullet", 1, Dir::held, false, false, 0, Hit::hurt},
      {"battle_bullet", 1, Dir::pressed, false, false, 0, Hit::hurt},
      {"battle_bullet", 1, Dir::released, false, false, 0, Hit::none},
      {"battle_bullet", 2, Dir::none, false, false, 0, Hit::hurt},
      {"battle_bullet", 2, Dir::held, false, false, 0, Hit::none},
      {"battle_bullet", 2, Dir::pressed, false, false, 0, Hit::none},
      {"battle_bullet", 2, Dir::released, false, false, 0, Hit::hurt},
      {"battle_bullet", 3, Dir::none, false, false, 0, Hit::heal},
      {"battle_bullet", 3, Dir::none, true, false, 0, Hit::ding},
      {"battle_bullet", 0, Dir::none, true, false, 0, Hit::ding},
      {"battle_bullet", 0, Dir::none, false, true, 0, Hit::karma},
      {"battle_bullet", 0, Dir::none, false, false, 5, Hit::none},
      {"battle_bullet", 0, Dir::none, true, false, 5, Hit::none},
      {"battle_bullet", 7, Dir::none, false, false, 0, Hit::none},
      {"battle_bullet_wave_nimbra", 0, Dir::none, false, false, 0, Hit::drain},
      {"battle_bullet_wave_nimbra", 1, Dir::none, false, false, 0, Hit::none},
      {"battle_bullet_wave_nimbra", 1, Dir::held, false, false, 0, Hit::drain},
      {"battle_bullet_wave_nimbra", 2, Dir::none, false, true, 0, Hit::drain},
      {"battle_bullet_wave_nimbra", 3, Dir::none, false, false, 0, Hit::heal},
      {"battle_bullet_bone", 1, Dir::held, false, false, 0, Hit::hurt},
      {"battle_bullet_bone", 0, Dir::none, true, false, 0, Hit::ding},
      {"battle_bullet_bone_hit", 2, Dir::held, false, false, 0, Hit::hurt},
      {"battle_bullet_bone_hit", 0, Dir::none, true, false, 0, Hit::none},
      {"battle_bullet_bone_shieldable", 1, Dir::none, false, false, 0, Hit::hurt},
      {"battle_bullet_bone_shieldable", 3, Dir::none, true, false, 0, Hit::none},
  };
  start();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.cls) + " type " + std::to_string(row.type) + " dir " +
                 std::to_string(int(row.dir)));
    hw::Player_SetHp(*game, 10);
    hw::Player_SetKR(*game, 0);
    game->global.kr = row.kr;
    game->global.shielding = row.shield;
    if (row.dir == Dir::held || row.dir == Dir::released) hold(rt::key::Up);
    frames(1);
    if (row.dir == Dir::pressed) hold(rt::key::Up);
    if (row.dir == Dir::released) release(rt::key::Up);
    soul().x = 320;
    soul().y = 320;
    soul().set_field("_inv", row.inv);
    rt::Instance* b = game->create(game->classes().find(row.cls), 320, 320);
    b->sprite_index = game->sprites().find("spr_battle_bullet");
    b->image_xscale = b->image_yscale = 4;
    b->set_field("type", row.type);
    EXPECT_STREQ(name_of(one_frame()), name_of(row.want));
    game->destroy(*b);
    release(rt::key::Up);
    game->global.shielding = false;
    soul().set_field("_inv", 0.0);
    frames(1);
  }
}

// With HP above the floor a floored bone hurts as any (even below the floor); at or below it the
// soul only flashes and starts its invincibility.
TEST_F(HitRule, a_bone_with_an_hp_floor_only_flashes_the_soul_at_or_below_it) {
  start();
  ctl()._player_inv = 2;
  rt::Instance* bone = hw::Battle_MakeMenuBone(*game, 320, 320, 40, 0, 0, 0, 0, 90, 0, false);
  hw::Battle_SetEnemyAtk(*game, 3);
  hw::Player_SetHp(*game, 2);
  EXPECT_STREQ(name_of(one_frame()), "hurt");
  EXPECT_LT(hp(), 1);
  hw::Player_SetHp(*game, 1);
  frames(3);
  EXPECT_STREQ(name_of(one_frame()), "flash");
  EXPECT_EQ(hp(), 1);
  EXPECT_GT(soul().get_number("_inv"), 0);
  game->destroy(*bone);
}

// A yellow bone is met by its own mask and by its outline in the same frame, and its timer 0 runs
// out then too: with no invincibility after a hurt it still hurts once a frame.
TEST_F(HitRule, a_bullet_hits_at_most_once_a_frame_whatever_rules_overlap) {
  start();
  ctl()._player_inv = 0;
  rt::Instance* bone =
      hw::Battle_MakeBone(*game, 320, 320, 40, 0, 0, 0, 0, 90, 0, false, -1, game->classes().find("battle_bullet_bone_hit"));
  bone->timer[0] = 1;
  const double before = hp();
  frames(1);
  EXPECT_EQ(hp(), before - 1);
  frames(2);
  EXPECT_EQ(hp(), before - 3);
}

// The end of the turn takes every bullet away in one frame, whatever its kind.
TEST_F(HitRule, the_turn_end_removes_every_bullet_in_one_frame) {
  start();
  hw::Battle_MakeBoneTwoV(*game, 200, 320, 0, 25, false);
  hw::Battle_MakeWave(*game, 100, 100);
  game->create(game->classes().find("battle_bullet_jn"), 300, 480);
  hw::Battle_MakeBone(*game, 900, 900, 40, 0, 0, 0, 1, 45, 3, false);
  frames(1);
  ASSERT_EQ(count("battle_bullet"), 5);
  hw::Battle_EndTurn(*game);
  frames(1);
  EXPECT_EQ(count("battle_bullet"), 0);
}

}  // namespace
}  // namespace test
