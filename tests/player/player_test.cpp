/*
 * Checks the player's numbers: the level table, levelling up, damage and healing, karma, totals in
 * and out of battle, room names and the text typer choice. The table is read with plain calls,
 * while the other tests write state into the fixture's game, call one operation and read the state
 * back. Healing is read through a helper that lets pending heals finish.
 */
#include <cmath>

#include "battle/battle.h"
#include "core/player/health.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/player/room_names.h"
#include "core/player/totals.h"
#include "flags/game_fixture.h"
#include "support/pending_heals.h"

using namespace hw;

using Player = test::GameFixture;

TEST(Levels, TableAtItsEdges) {
  // Maximum HP grows by 4 a level from 20, which gives 20 + 18 * 4 = 92 at level 19, but level 20
  // has 99 and not 96. Defence goes up by 1 every four levels, first at level 5.
  const struct {
    double lv, hp_max, atk, def, exp;
  } rows[] = {
      {1, 20, 10, 10, -1},  {2, 24, 12, 10, 10},      {4, 32, 16, 10, 110},
      {5, 36, 18, 11, 230}, {19, 92, 46, 14, 122730}, {20, 99, 48, 14, 222729},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Player_GetLvHpMax(r.lv), r.hp_max) << r.lv;
    EXPECT_EQ(Player_GetLvAtk(r.lv), r.atk) << r.lv;
    EXPECT_EQ(Player_GetLvDef(r.lv), r.def) << r.lv;
    EXPECT_EQ(Player_GetLvExp(r.lv), r.exp) << r.lv;
  }
  // Levels outside 1 to 20 and fractions give -1, the same answer as level 1, so -1 alone does not
  // mark a bad level.
  for (double lv : {0.0, 21.0, 2.5, -3.0}) EXPECT_EQ(Player_GetLvExp(lv), -1) << lv;
}

TEST_F(Player, UpdateLvClimbsAsFarAsExpAllows) {
  // HP is set below the maximum to show that gaining a level raises the maximum without healing.
  Player_SetHp(game, 5);
  Player_SetExp(game, 9);
  EXPECT_FALSE(Player_UpdateLv(game));
  Player_SetExp(game, 10);
  EXPECT_TRUE(Player_UpdateLv(game));
  EXPECT_EQ(Player_GetLv(game), 2);
  EXPECT_EQ(Player_GetHpMax(game), 24);
  EXPECT_EQ(Player_GetAtk(game), 12);
  EXPECT_EQ(Player_GetDef(game), 10);
  EXPECT_EQ(Player_GetHp(game), 5);

  Player_SetExp(game, 222729);
  // One call climbs from level 2 to 20, so callers need not repeat it for a large gain.
  EXPECT_TRUE(Player_UpdateLv(game));
  EXPECT_EQ(Player_GetLv(game), 20);
  EXPECT_EQ(Player_GetHpMax(game), 99);
  Player_SetExp(game, 1e12);
  EXPECT_FALSE(Player_UpdateLv(game));
  // A level between two rows finds no next step, even with EXP to spare.
  Player_SetLv(game, 3.5);
  EXPECT_FALSE(Player_UpdateLv(game));
}

TEST_F(Player, KarmaHitsPerDifficulty) {
  const struct {
    double mode, hp, kr;
    std::vector<std::pair<double, double>> after;  // HP, KR after each hit
  } cases[] = {
      {0, 3, 0, {{1, 1}, {1, 0}, {1, -1}}},
      {0, 1, 0, {{1, -1}}},
      {2, 3, 0, {{1, 1}, {1, -1}, {1, -3}}},
      {2, 2, 0, {{1, 0}}},
      {2, 10, 0, {{7, 2}}},
      {7, 10, 0, {{10, 0}}},
  };
  for (const auto& c : cases) {
    game.global.mode = c.mode;
    Player_SetHp(game, c.hp);
    Player_SetKR(game, c.kr);
    for (auto [hp, kr] : c.after) {
      Player_HurtKR(game);
      EXPECT_EQ(Player_GetHp(game), hp) << "mode " << c.mode << " from HP " << c.hp;
      EXPECT_EQ(Player_GetKR(game), kr) << "mode " << c.mode << " from HP " << c.hp;
    }
  }
}

TEST_F(Player, EasyKarmaSkipsAboutOneHitInThree) {
  game.global.mode = 1;
  int skipped = 0;
  for (int i = 0; i < 3000; ++i) {
    // Both values are reset in each round, so the hits are independent and an HP of 50 afterwards
    // means a skipped hit.
    Player_SetHp(game, 50);
    Player_SetKR(game, 0);
    Player_HurtKR(game);
    if (Player_GetHp(game) == 50) {
      EXPECT_EQ(Player_GetKR(game), 0);
      ++skipped;
    } else {
      EXPECT_EQ(Player_GetHp(game), 49);
      EXPECT_EQ(Player_GetKR(game), 1);
    }
  }
  // One in three of 3000 is 1000, with a standard deviation of about 26, so a margin of 120 leaves
  // chance failures very rare.
  EXPECT_NEAR(skipped, 1000, 120);
}

TEST_F(Player, HurtAnswersEveryInput) {
  Player_SetHp(game, 3);
  EXPECT_TRUE(Player_Hurt(game, 5));
  EXPECT_EQ(Player_GetHp(game), 0);
  EXPECT_TRUE(Player_Hurt(game, -5));  // heals
  EXPECT_EQ(test::hp_after_heals(game), 5);
  Player_SetHp(game, 5);
  // NaN compares false with every number, so it counts as neither damage nor healing.
  EXPECT_FALSE(Player_Hurt(game, NAN));
  EXPECT_EQ(Player_GetHp(game), 5);
  Player_Heal(game, 1145141919810);
  EXPECT_EQ(test::hp_after_heals(game), 20);
}

TEST_F(Player, TotalsAddTheBattleTemporariesOnlyInBattle) {
  Player_SetAtkItem(game, 3);
  EXPECT_FALSE(Player_IsInBattle(game));
  // The base attack of 10 and the item's 3 make 13; the battle's 5 makes it 18. Destroying the
  // battle takes effect at once, with no frame in between.
  EXPECT_EQ(Player_GetAtkTotal(game), 13);
  auto* b = game.create<battle>();
  b->_player_temp_atk = 5;
  EXPECT_TRUE(Player_IsInBattle(game));
  EXPECT_EQ(Player_GetAtkTotal(game), 18);
  EXPECT_EQ(Player_GetDefTotal(game), 10);
  game.destroy(*b);
  EXPECT_EQ(Player_GetAtkTotal(game), 13);
}

TEST_F(Player, CalculateDamage) {
  Player_SetHp(game, 20);
  EXPECT_EQ(Player_CalculateDamage(game, 3), 1);
  Player_SetHp(game, 45);
  EXPECT_EQ(Player_CalculateDamage(game, 3), 4);
  Player_SetDef(game, 100);
  // The same hit of 3 did 4 damage at this HP; high defence brings it down to 1, not to zero or
  // below.
  EXPECT_EQ(Player_CalculateDamage(game, 3), 1);
}

TEST_F(Player, RoomNames) {
  EXPECT_EQ(Player_GetRoomName(game, std::string("room_lobby")), "Lobby");
  EXPECT_EQ(Player_GetRoomName(game, -1.0), "--");
  EXPECT_EQ(Player_GetRoomName(game, std::string("room_nowhere")), "{room_name_missing}");
  game.global.language = 1;
  EXPECT_EQ(Player_GetRoomName(game, std::string("room_credits")), "制作名单");
  EXPECT_EQ(Player_GetRoomName(game, std::string("room_lobby")), "{font 0}大厅");
}

TEST_F(Player, TyperChoiceIsATemporaryFlag) {
  EXPECT_TRUE(Player_SetTextTyperChoice(game, 1));
  EXPECT_EQ(Player_GetTextTyperChoice(game), 1);
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::TYPER_CHOICE), rt::Value(1.0));
}
