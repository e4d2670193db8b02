// The enemy slots' menu data: what each accessor gives and takes for a live, an empty, a
// destroyed and an invalid slot, and what placing and removing an enemy does to a slot.
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_slots.h"
#include "battle_rig.h"

namespace test {
namespace {

using EnemySlots = BattleGame;

// Writes every field of the slot; true for each write that was taken.
std::vector<bool> write_all(hw::Game& g, double slot) {
  // Seven writes, with results in call order. Row 7 is the last valid action row and lies beyond
  // the count of 5 set just before, so the write must not depend on that count.
  return {hw::Battle_SetEnemyName(g, slot, "Dummy"),      hw::Battle_SetEnemyActionNumber(g, slot, 5),
          hw::Battle_SetEnemyActionName(g, slot, 7, "Poke"), hw::Battle_SetEnemyActionInfo(g, slot, 0, "Pokes it"),
          hw::Battle_SetEnemySpareable(g, slot, true),    hw::Battle_SetEnemyCenterPos(g, slot, 12, 34),
          hw::Battle_SetEnemyDEF(g, slot, 6)};
}

// The defaulted comparison covers every field, so one EXPECT_EQ checks the whole slot.
struct Read {
  std::string name;
  int actions;
  std::string action_7, info_0;
  bool spareable;
  double cx, cy, def;
  bool operator==(const Read&) const = default;
};

// Reads back the same rows that write_all fills, 7 for the name and 0 for the info.
Read read_all(hw::Game& g, double slot) {
  return {hw::Battle_GetEnemyName(g, slot),          hw::Battle_GetEnemyActionNumber(g, slot),
          hw::Battle_GetEnemyActionName(g, slot, 7), hw::Battle_GetEnemyActionInfo(g, slot, 0),
          hw::Battle_IsEnemySpareable(g, slot),      hw::Battle_GetEnemyCenterPosX(g, slot),
          hw::Battle_GetEnemyCenterPosY(g, slot),    hw::Battle_GetEnemyDEF(g, slot)};
}

// What the getters give when there is no live enemy, and also what a freshly emptied slot holds.
const Read kNeutral{"", 0, "", "", false, 0, 0, 0};
const Read kWritten{"Dummy", 5, "Poke", "Pokes it", true, 12, 34, 6};

TEST_F(EnemySlots, accessors_need_a_live_enemy_in_a_valid_slot) {
  start_battle({"probe_enemy", "", "probe_enemy"});
  // Slot 2 is filled before its enemy is destroyed, so the neutral values read later show that old
  // data does not come through.
  write_all(*game, 2);
  game->destroy(*enemy(2));
  struct Row {
    const char* what;
    double slot;
    bool live;
  };
  // 0.5 must not be cut down to slot 0, which is live and would accept the writes.
  for (const Row& row : {Row{"live", 0, true}, Row{"empty", 1, false}, Row{"destroyed", 2, false},
                         Row{"beyond the slots", 3, false}, Row{"no slot", -1, false}, Row{"between slots", 0.5, false}}) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(write_all(*game, row.slot), std::vector<bool>(7, row.live));
    EXPECT_EQ(read_all(*game, row.slot), row.live ? kWritten : kNeutral);
  }
  EXPECT_TRUE(hw::Battle_IsEnemySlotValid(2));
  EXPECT_FALSE(hw::Battle_IsEnemySlotValid(0.5));
}

TEST_F(EnemySlots, action_rows_run_0_to_7_whatever_the_count_and_a_count_is_never_negative) {
  start_battle();
  hw::Game& g = *game;
  ASSERT_TRUE(hw::Battle_SetEnemyActionNumber(g, 1, 2));
  EXPECT_FALSE(hw::Battle_SetEnemyActionNumber(g, 1, -1));
  // The refused -1 leaves the earlier count of 2 in place.
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(g, 1), 2);
  for (double row : {-1.0, 8.0, 2.5}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(hw::Battle_SetEnemyActionName(g, 1, row, "x"));
    EXPECT_FALSE(hw::Battle_SetEnemyActionInfo(g, 1, row, "x"));
    EXPECT_EQ(hw::Battle_GetEnemyActionName(g, 1, row), "");
  }
  // The count is 2, yet row 6 takes a text and gives it back: the count does not limit which rows
  // can be stored.
  EXPECT_TRUE(hw::Battle_SetEnemyActionInfo(g, 1, 6, "beyond the count"));
  EXPECT_EQ(hw::Battle_GetEnemyActionInfo(g, 1, 6), "beyond the count");
}

TEST_F(EnemySlots, placing_an_instance_again_moves_it_and_removing_a_slot_empties_all_of_it) {
  start_battle({"probe_enemy", "", ""});
  rt::Instance& probe = *enemy(0);
  EXPECT_EQ(hw::Battle_GetEnemyCenterPosX(*game, 0), 160) << "a class is placed with its slot's centre";
  // Fills rows that write_all does not touch, so the check of all eight rows below has something
  // to find.
  for (int row = 0; row < 5; ++row) hw::Battle_SetEnemyActionName(*game, 0, row, "act");
  write_all(*game, 0);
  // Cleared so that the comparison below sees just what the move itself logs.
  lines().clear();
  ASSERT_TRUE(hw::Battle_SetEnemy(*game, probe.id(), 2));
  EXPECT_EQ(lines(), (std::vector<std::string>{"enemy2 0"}));
  EXPECT_EQ(hw::Battle_GetEnemy(*game, 0), rt::kNoone);
  EXPECT_EQ(hw::Battle_GetEnemy(*game, 2), probe.id());
  EXPECT_EQ(read_all(*game, 2), kNeutral) << "an instance comes without a centre";
  // A slot without a live enemy reads neutral whatever it still stores. Moving the enemy back
  // makes slot 0 readable again and shows that its data was really erased.
  hw::Battle_SetEnemy(*game, probe.id(), 0);
  EXPECT_EQ(read_all(*game, 0), kNeutral) << "slot 0 was emptied when the enemy left it";
  for (int row = 0; row < 8; ++row) EXPECT_EQ(hw::Battle_GetEnemyActionName(*game, 0, row), "");

  write_all(*game, 0);
  // Removing takes the enemy out of its slot but does not destroy it: the instance lives on with
  // slot -1 and can be placed again.
  ASSERT_TRUE(hw::Battle_RemoveEnemy(*game, 0));
  EXPECT_TRUE(probe.exists());
  EXPECT_EQ(probe.get_number("_enemy_slot"), -1);
  // Placed again for the same reason as above: leftovers in the slot would become readable now.
  ASSERT_TRUE(hw::Battle_SetEnemy(*game, probe.id(), 0));
  EXPECT_EQ(read_all(*game, 0), kNeutral);
  EXPECT_FALSE(hw::Battle_RemoveEnemy(*game, 3));
  // The class exists but is not an enemy class, so the valid, empty slot 1 refuses it and the
  // count below stays at 1.
  EXPECT_FALSE(hw::Battle_SetEnemy(*game, game->classes().find("probe_turn"), 1)) << "no enemy";
  EXPECT_EQ(hw::Battle_GetEnemyNumber(*game), 1);
}

}  // namespace
}  // namespace test
