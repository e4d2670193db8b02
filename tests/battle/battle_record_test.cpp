// The battle record's operations: the soul and the hit handshake, the kind tests, the dialog
// boxes, the enemy slots and the battle's own invincibility.
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slots.h"
#include "battle/kind_tests.h"
#include "battle/menu_ops.h"
#include "battle/player_temps.h"
#include "battle/soul_calls.h"
#include "battle_rig.h"
#include "bullets/battle_bullet.h"
#include "core/flags/flag_store.h"
#include "core/util/by_name.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/save/player_save.h"
#include "runtime/input.h"
#include "text/dialog_queue.h"

namespace test {
namespace {

using BattleRecord = BattleGame;

TEST_F(BattleRecord, a_new_soul_keeps_the_place_and_the_invincibility_of_the_old_one) {
  start_battle();
  soul().x = 200;
  soul().y = 250;
  // A value the soul would not have by chance, so finding 30 on the new soul shows that it was
  // carried over.
  soul().set_field("_inv", 30.0);
  ASSERT_TRUE(hw::Battle_SetSoul(*game, game->classes().find("battle_soul_blue")));
  EXPECT_EQ(count("battle_soul"), 1);
  EXPECT_EQ(count("battle_soul_blue"), 1);
  EXPECT_EQ(soul().x, 200);
  EXPECT_EQ(soul().y, 250);
  EXPECT_EQ(soul().get_number("_inv"), 30);
  EXPECT_EQ(soul().depth, -900);
  // A refused call must leave the current soul in place. The argument has to be a soul class:
  // another kind of class fails, and so does the id of a live soul.
  EXPECT_FALSE(hw::Battle_SetSoul(*game, game->classes().find("probe_enemy")));
  EXPECT_FALSE(hw::Battle_SetSoul(*game, soul().id())) << "an instance is refused too";
  EXPECT_EQ(count("battle_soul_blue"), 1);
}

TEST_F(BattleRecord, kind_tests_take_the_base_its_descendants_and_their_live_instances) {
  start_battle();
  auto* turn = game->create<ProbeTurn>();
  hw::Game& g = *game;
  // The kind tests take one plain number that may be a class index or an instance id, so the index
  // is widened to double here.
  auto cls = [&](const char* name) { return static_cast<double>(g.classes().find(name)); };
  struct Row {
    bool (*test)(hw::Game&, double);
    double value;
    bool valid;
  };
  // The rows cover live instances, the base class, its descendants, classes of another kind and
  // the "no one" value. 1e300 fits no integer id, and converting it to one would be undefined
  // behaviour in C++, so it has to be turned down before any conversion.
  const Row rows[] = {
      {hw::Battle_IsTurnValid, static_cast<double>(turn->id()), true},
      {hw::Battle_IsTurnValid, cls("probe_turn"), true},
      {hw::Battle_IsTurnValid, cls("battle_turn"), true},
      {hw::Battle_IsTurnValid, cls("battle_turn_empty"), true},
      {hw::Battle_IsTurnValid, cls("probe_enemy"), false},
      {hw::Battle_IsTurnValid, rt::kNoone, false},
      {hw::Battle_IsSoulValid, static_cast<double>(soul().id()), true},
      {hw::Battle_IsSoulValid, cls("battle_soul_red"), true},
      {hw::Battle_IsBulletValid, cls("battle_bullet_hit"), true},
      {hw::Battle_IsBulletValid, cls("battle_bullet_shieldable"), true},
      {hw::Battle_IsBulletValid, cls("battle"), false},
      {hw::Battle_IsEnemyValid, static_cast<double>(enemy(1)->id()), true},
      {hw::Battle_IsEnemyValid, 1e300, false},
  };
  for (const Row& row : rows) EXPECT_EQ(row.test(g, row.value), row.valid) << row.value;
}

// Each bullet type against the soul, with and without a direction held: the damage is the
// enemy attack times the bullet's multiplier; the shield turns every hit into a ding.
TEST_F(BattleRecord, the_hit_rule_follows_the_bullet_type_the_direction_and_the_shield) {
  start_battle();
  struct Row {
    double type;
    bool direction;
    bool shielding;
    double hp_change;
  };
  // With attack 3 and multiplier 2 a hit costs 6, taking HP from 10 to 4. Type 0 hits either way,
  // type 1 only while a direction is held, type 2 only while none is, and type 3 heals one point.
  // The last row repeats type 0 with the shield up and loses nothing.
  const Row rows[] = {{0, false, false, -6}, {1, false, false, 0}, {1, true, false, -6}, {2, false, false, -6},
                      {2, true, false, 0},   {3, false, false, 1}, {0, false, true, 0}};
  hw::Battle_SetEnemyAtk(*game, 3);
  hw::destroy_by_name(*game, "battle_button");  // on page 0 the chosen button holds the soul
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // HP 10 of 20 leaves room for a loss of 6 as well as for a heal, so neither limit distorts a
    // row.
    hw::Player_SetHp(*game, 10);
    hw::Player_SetHpMax(*game, 20);
    game->global.shielding = row.shielding;
    // A hit in the row before leaves the soul invincible, which would make this row's bullet
    // harmless.
    soul().set_field("_inv", 0.0);
    // Holding Left can move the soul, so it goes back to the bullet's place for each row.
    soul().x = 300;
    soul().y = 300;
    auto* bullet = game->create<hw::battle_bullet>(300, 300);
    bullet->sprite_index = game->sprites().find("spr_battle_soul_red");
    bullet->type = row.type;
    bullet->damage_multipy = 2;
    if (row.direction) hold(rt::key::Left);
    // A single frame of contact is enough for one hit; the bullet is removed right after it so
    // that the waiting frames below cannot add another.
    frames(1);
    game->destroy(*bullet);
    if (row.direction) release(rt::key::Left);
    frames(12);  // a heal goes through the HP animation
    EXPECT_EQ(hw::Player_GetHp(*game), 10 + row.hp_change);
  }
}

TEST_F(BattleRecord, the_handshake_refuses_callers_of_the_wrong_kind) {
  start_battle();
  lines().clear();
  EXPECT_FALSE(hw::Battle_CallSoulEventBulletCollision(*game, *enemy(1)));
  EXPECT_FALSE(hw::Battle_CallBulletEventSoulCollision(*game, soul())) << "no bullet partner";
  hw::Player_SetInv(*game, 45);
  const double hp = hw::Player_GetHp(*game);
  auto* bullet = game->create<hw::battle_bullet>(0, 0);
  // No frame passes and the bullet is not moved to the soul, so the damage comes from this call
  // alone: the soul's event leads to the bullet's, and that one hurts the soul.
  EXPECT_TRUE(hw::Battle_CallSoulEventBulletCollision(*game, *bullet));
  EXPECT_EQ(hw::Player_GetHp(*game), hp - 1) << "the bullet hurt the soul";
  EXPECT_EQ(soul().get_number("_inv"), hw::Player_GetInvTotal(*game)) << "and the hurt made it invincible";
}

TEST_F(BattleRecord, the_dialog_state_types_the_queued_pages_one_by_one_in_box_0) {
  start_battle();
  hw::Dialog_Add(*game, "first");
  hw::Dialog_Add(*game, "second");
  hw::Battle_EndMenu(*game);
  frames(1);
  EXPECT_TRUE(box_text(0).ends_with("first{pause}{end}"));
  EXPECT_TRUE(box_text(0).starts_with(hw::kBoardTextPrefix));
  // Destroying the typer stands in for the player confirming the page. The next frame types the
  // following page, or moves on to state 2 once the queue is empty.
  game->destroy(*game->find(hw::board_text_typer(*game, 0)));
  frames(1);
  EXPECT_TRUE(box_text(0).ends_with("second{pause}{end}"));
  game->destroy(*game->find(hw::board_text_typer(*game, 0)));
  frames(1);
  EXPECT_EQ(hw::Battle_GetState(*game), 2);
}

TEST_F(BattleRecord, empty_texts_clear_a_box_and_the_boxes_stand_at_the_board) {
  start_battle();
  const rt::InstanceId box1 = hw::Battle_SetDialog(*game, "right", true, true);
  // The sum comes to x 353, and the one below to y 270.
  EXPECT_EQ(game->find(box1)->x, 320 - 283 + 20 + 40 + 256);
  EXPECT_EQ(game->find(box1)->y, 320 - 65 + 15);
  // Without arguments the text is empty and the box is 0, so this clears a box that holds nothing
  // and still answers kNoone.
  EXPECT_EQ(hw::Battle_SetDialog(*game), rt::kNoone);
  EXPECT_FALSE(box_text(1).empty()) << "clearing box 0 leaves box 1";
  EXPECT_EQ(hw::Battle_SetDialog(*game, "", false, true), rt::kNoone);
  EXPECT_TRUE(box_text(1).empty());
}

TEST_F(BattleRecord, enemy_events_reach_live_enemies_in_slot_order_and_skip_one_removed_meanwhile) {
  start_battle({"probe_enemy", "", "probe_enemy"});
  EXPECT_EQ(hw::Battle_GetEnemyNumber(*game), 2);
  // The slots run from 0 to 2, so 3 is refused, whereas the empty slot 1 further down is accepted
  // and simply raises nothing.
  EXPECT_FALSE(hw::Battle_CallEnemyEvent(*game, 5, 3));
  // The enemy in slot 0 is called first and removes the one in slot 2 while the round is still
  // going. The log must then hold a single line, and slot 2 must read as empty.
  log().enemy_event = [this](rt::Instance&, int n) {
    if (n == 5 && enemy(2)) game->destroy(*enemy(2));
  };
  lines().clear();
  EXPECT_TRUE(hw::Battle_CallEnemyEvent(*game, 5));
  EXPECT_TRUE(hw::Battle_CallEnemyEvent(*game, 5, 1)) << "an empty slot raises nothing";
  EXPECT_EQ(lines(), (std::vector<std::string>{"enemy0 5"}));
  EXPECT_EQ(hw::Battle_GetEnemy(*game, 2), rt::kNoone);
}

// The battle plays with its own invincibility and never writes the stored one, so the checkpoint
// and anything saved during the battle keep the player's value.
TEST_F(BattleRecord, the_battle_invincibility_leaves_the_stored_value_and_the_checkpoint_alone) {
  struct Row {
    double mode, stored, total_in_battle;
  };
  // In mode 1 the battle uses at least 1: a stored 0 becomes 1, a stored 4 stays 4. In modes 0 and
  // 2 it uses 0, whatever these rows have stored.
  for (const Row& row : {Row{0, 5, 0}, Row{1, 0, 1}, Row{1, 4, 4}, Row{2, 3, 0}}) {
    SCOPED_TRACE(row.mode);
    if (!game) start_battle();
    game->global.mode = row.mode;
    // Mode and stored value have to be set before the battle room is entered, since the battle's
    // own total and the checkpoint are made on the way in.
    hw::Player_SetInv(*game, row.stored);
    game->room_goto(game->room_find("room_battle"));
    frames(1);
    EXPECT_EQ(hw::Player_GetInvTotal(*game), row.total_in_battle);
    EXPECT_EQ(hw::Player_GetInv(*game), row.stored);
    // Spoils the stored value on purpose, so that only a real load from the checkpoint can bring
    // it back.
    hw::Player_SetInv(*game, -1);
    ASSERT_TRUE(hw::Save_LoadCheckpoint(*game));
    EXPECT_EQ(hw::Player_GetInv(*game), row.stored);
  }
}

}  // namespace
}  // namespace test
