// The Nimbra enemy: placement by difficulty, the ACT answers by turn number, Ridicule's lasting
// effect, the refusal of MERCY and the final blow.
#include "battle/battle.h"
#include "battle/enemy_slot_fields.h"
#include "battle/fight/battle_damage.h"
#include "battle/menu/menu_lists.h"
#include "core/lists/item_list.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "nimbra_rig.h"
#include "text/dialog_queue.h"

namespace test {
namespace {

using NimbraEnemy = NimbraTest;

// Each case boots its own run, so no karma, items or HP can leak from one difficulty into the
// next.
TEST_F(NimbraEnemy, placement_sets_level_items_and_karma_by_difficulty) {
  const struct {
    double mode;
    bool karma;
    int acts;
  } cases[] = {{kNormal, false, 2}, {kEasy, false, 3}, {kHard, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FightRun fresh;
    fresh.boot();
    // The difficulty has to be in place before the encounter starts, because karma and the list of
    // actions are decided when she is placed.
    fresh.game().global.mode = c.mode;
    fresh.start_encounter(3);
    hw::Game& g = fresh.game();
    EXPECT_EQ(g.global.kr, c.karma);
    EXPECT_EQ(hw::Battle_GetEnemyActionNumber(g, 1), c.acts);
    EXPECT_EQ(hw::Battle_GetEnemyActionName(g, 1, 1), "Ridicule");
    // Action 2 is looked up in Easy alone, since the other two modes have just the actions 0 and
    // 1.
    if (c.acts == 3) {
      EXPECT_EQ(hw::Battle_GetEnemyActionName(g, 1, 2), "Heal");
    }
    EXPECT_EQ(hw::Battle_GetEnemyName(g, 1), "Nimbra");
    EXPECT_EQ(hw::Player_GetLv(g), 19);
    EXPECT_EQ(hw::Player_GetHpMax(g), hw::Player_GetLvHpMax(19));
    EXPECT_EQ(hw::Player_GetHp(g), hw::Player_GetHpMax(g));
    EXPECT_FALSE(g.global.shield);
    EXPECT_EQ(g.global.battle, 3);
    const char* bag[] = {"item_nimbra_cinderveld_fruit", "item_nimbra_corn", "item_nimbra_pepper",
                         "item_nimbra_cyber_milktea",    "item_nimbra_jn",   "item_nimbra_vorn",
                         "item_nimbra_pym",              "item_tollan"};
    // The bag holds class numbers, so each name is resolved through the class table and wrapped as
    // a double to compare equal. All eight slots are pinned in order; the slot number is printed
    // on a mismatch.
    for (int slot = 0; slot < 8; ++slot)
      EXPECT_EQ(hw::Item_Get(g, slot), rt::Value(static_cast<double>(g.classes().find(bag[slot])))) << slot;
    auto* nimbra = g.first<hw::battle_enemy_nimbra>();
    EXPECT_EQ(nimbra->x, 320);
    EXPECT_EQ(nimbra->y, 160);
    EXPECT_EQ(nimbra->timer[2], -1) << "she bobs only once turn 0 has ended";
  }
}

// Enemy event 5 with ACT and the action chosen; the text it queued ("" for none).
std::string act_text(hw::Game& g, hw::battle_enemy_nimbra& nimbra, int action) {
  // The queue is emptied first, so whatever is read back was queued by this one event. Without
  // this a silent action would hand back the text of the call before it.
  hw::Dialog_Clear(g);
  hw::Battle_SetMenuChoiceButton(g, hw::MENU_BUTTON::ACT, false);
  hw::Battle_SetMenuChoiceAction(g, action, false);
  // The event is raised directly instead of through key presses, so the battle stays in its menu
  // and the same enemy can be asked again at another turn number.
  nimbra.on_user(hw::ENEMY_EVENT::CHOICE_CONFIRMED);
  return hw::Dialog_Get(g);
}

TEST_F(NimbraEnemy, check_reads_by_turn_number_and_ridicule_is_silent_from_turn_12) {
  start();
  menu_at(1);
  const struct {
    double turn;
    int action;
    std::string starts;
  } cases[] = {
      {1, 0, "* Nimbra - ATK 20 DEF 20{pause}{clear}* With the warm"},
      {12, 0, "* Nimbra - ATK 20 DEF 20{pause}{clear}* With the warm"},
      {13, 0, "* Nimbra - ATK 20 DEF 20{sleep 15}&* Angel with tears"},
      {15, 0, "* Nimbra - ATK 20 DEF 20{sleep 15}&* Angel with tears"},
      {16, 0, "* Nimbra{sleep 15}&* An angel"},
      {12, 1, "* ..."},
      {14, 1, "* ..."},
  };
  // The turn number is simply overwritten, which lets one battle visit both sides of each change
  // of text: 12 and 13 for the second text, 15 and 16 for the third.
  for (const auto& c : cases) {
    hw::Battle_SetTurnNumber(game(), c.turn);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The wording after the prefix is left free.
    EXPECT_EQ(act_text(game(), nimbra(), c.action).rfind(c.starts, 0), 0u) << c.turn << " " << c.action;
  }
  // Both silent Ridicules, at 12 and 14, have run by now. A spoken one would have led to Hard mode
  // and left a single action.
  EXPECT_EQ(game().global.mode, kNormal);
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(game(), 1), 2) << "a silent Ridicule cuts nothing";
  EXPECT_EQ(count("battle_dialog_enemy"), 0);
}

TEST_F(NimbraEnemy, heal_in_easy_fills_hp_without_a_word) {
  start(kEasy);
  menu_at(4);
  // HP is lowered first, as a full bar would pass the check below even if the action did nothing.
  hw::Player_SetHp(game(), 3);
  EXPECT_EQ(act_text(game(), nimbra(), 2), "");
  run.frames(12);  // the HP animation
  EXPECT_EQ(hw::Player_GetHp(game()), hw::Player_GetHpMax(game()));
}

TEST_F(NimbraEnemy, ridicule_before_turn_12_leaves_check_alone_hard_mode_and_hp_1_of_20_even_in_easy) {
  start(kEasy);
  // 11 is the last turn number at which Ridicule still has its effect; at 12 it answers with dots.
  menu_at(11);
  ASSERT_EQ(hw::Battle_GetEnemyActionNumber(game(), 1), 3);
  EXPECT_EQ(act_text(game(), nimbra(), 1).rfind("* You laughed at Nimbra", 0), 0u);
  // The actions are cut in the same call that queues the text, while the difficulty, HP and
  // maximum HP wait for the cut to black.
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(game(), 1), 1);
  EXPECT_EQ(hw::Battle_GetEnemyActionName(game(), 1, 1), "");
  EXPECT_EQ(hw::Battle_GetEnemyActionInfo(game(), 1, 2), "");
  ASSERT_EQ(count("battle_dialog_enemy"), 1);
  EXPECT_EQ(game().global.mode, kEasy) << "nothing changes before the black cut has lifted";

  // The change of mode marks the step in which the effect lands. HP 1 and maximum 20 are read in
  // that same step, so they have to change no later than the mode.
  run.frames_until([&] { return game().global.mode == kHard; }, 120);
  EXPECT_EQ(game().global.mode, kHard);
  EXPECT_FALSE(game().global.kr) << "this battle keeps the karma rule it was placed with";
  EXPECT_EQ(hw::Player_GetHp(game()), 1);
  EXPECT_EQ(hw::Player_GetHpMax(game()), 20);
  run.frames(1);
  EXPECT_EQ(nimbra()._body, 3);
  run.frames(40);
  EXPECT_EQ(nimbra()._body, 0);

  // A retry places her again: the difficulty is still Hard, so karma and no Heal.
  FightRun retry;
  retry.boot();
  // Only the difficulty is carried over to the new run. The maximum of 20 HP must not come back
  // with it: placement sets the LV 19 value again.
  retry.game().global.mode = game().global.mode;
  retry.start_encounter(3);
  EXPECT_TRUE(retry.game().global.kr);
  EXPECT_EQ(hw::Battle_GetEnemyActionNumber(retry.game(), 1), 2);
  EXPECT_EQ(hw::Player_GetHpMax(retry.game()), hw::Player_GetLvHpMax(19));
}

TEST_F(NimbraEnemy, mercy_from_turn_13_is_refused_in_red_and_never_advances) {
  start();
  // 13 comes twice, the second time after 15, to show that a refusal neither uses itself up nor
  // depends on the turn number only growing.
  for (double turn : {12.0, 13.0, 15.0, 13.0}) {
    SCOPED_TRACE(turn);
    // Only the first pass has to play its way to the menu. Later passes are still standing in it,
    // so changing the number is enough.
    if (turn == 12) {
      menu_at(turn);
    } else {
      hw::Battle_SetTurnNumber(game(), turn);
    }
    hw::Battle_SetMenuChoiceButton(game(), hw::MENU_BUTTON::MERCY);
    run.press(rt::key::Z);  // MERCY
    run.press(rt::key::Z);  // Spare
    if (turn >= 13) {
      EXPECT_EQ(run.state(), hw::BATTLE_STATE::DIALOG);
      // One confirm is pressed per check until the dialogue state is left, so the length of the
      // refusal does not matter. At 12 this part is skipped, since the menu is expected straight
      // after Spare.
      run.frames_until([&] {
        run.press(rt::key::Z);
        return run.state() != hw::BATTLE_STATE::DIALOG;
      });
    }
    EXPECT_EQ(run.state(), hw::BATTLE_STATE::MENU);
    EXPECT_EQ(hw::Battle_GetTurnNumber(game()), turn);
    EXPECT_EQ(count("battle_turn"), 0);
  }
}

TEST_F(NimbraEnemy, fight_before_16_makes_that_turn_and_misses) {
  start();
  menu_at(3);
  // A face other than 0 is set beforehand, so that the 0 expected at the end proves the attack
  // reset it.
  nimbra()._face = 4;
  bool missed = false;
  run.frames_until([&] {
    // On the button page FIGHT has to be selected before confirming; on the later menu pages a
    // plain confirm moves the attack along.
    if (run.state() == hw::BATTLE_STATE::MENU && hw::Battle_GetMenu(game()) == hw::MENU_PAGE::BUTTONS) {
      hw::Battle_SetMenuChoiceButton(game(), hw::MENU_BUTTON::FIGHT);
      run.press(rt::key::Z);
    } else if (run.state() == hw::BATTLE_STATE::MENU) {
      run.press(rt::key::Z);
    }
    // The damage object is sampled at every check, as it need not exist any more when the loop
    // ends. A damage of -2 is what counts as a miss.
    if (auto* damage = game().first<hw::battle_damage>()) missed = damage->damage == -2;
    return run.state() == hw::BATTLE_STATE::TURN_PREPARATION;
  });
  EXPECT_TRUE(missed);
  EXPECT_EQ(count("battle_nimbra_turn3"), 1);
  EXPECT_EQ(nimbra()._face, 0);
  EXPECT_EQ(nimbra()._hp, 1);
}

TEST_F(NimbraEnemy, the_final_blow_at_16_goes_black_without_dodge_or_damage_and_leaves_for_the_credits) {
  start();
  menu_at(16);
  hw::Battle_SetMenuChoiceButton(game(), hw::MENU_BUTTON::FIGHT);
  while (hw::Battle_GetMenu(game()) < hw::MENU_PAGE::FIGHT_ANIM) run.press(rt::key::Z);  // button, target, aim
  int frames = 0, black_at = -1;
  bool dodged = false, damage_shown = false;
  // The loop ends on the change of room or after 600 frames, and the room check below tells the
  // two apart.
  for (; room() == "room_battle" && frames < 600; ++frames) {
    const auto* veil = game().first<hw::fader>();
    // Black means a fully opaque veil of colour 0. Only the first such frame is kept, and the
    // checks inside belong to that frame.
    if (black_at < 0 && veil->alpha == 1 && veil->color == 0) {
      black_at = frames;
      EXPECT_EQ(hw::Battle_GetMenu(game()), hw::MENU_PAGE::FIGHT_DAMAGE) << "black in the damage page's frame";
      EXPECT_EQ(hw::Battle_GetMenuDialog(game()), "");
      EXPECT_EQ(count("battle_turn"), 0);
    }
    // Both flags latch, so a dodge or a damage number that shows for a single frame is still
    // caught.
    dodged = dodged || nimbra().x != 320;
    damage_shown = damage_shown || count("battle_damage") > 0;
    run.frames(1);
  }
  EXPECT_EQ(room(), "room_nimbra_end");
  EXPECT_FALSE(dodged);
  EXPECT_FALSE(damage_shown);
  ASSERT_GE(black_at, 0);
  // Exactly 60 steps lie between black and the new room: black first seen at frame 40 would mean
  // leaving at frame 100.
  EXPECT_EQ(frames - black_at, 60);
}

}  // namespace
}  // namespace test
