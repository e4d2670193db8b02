// The menu pages and their keys: transitions with their enemy events, the buttons' wrap around
// destroyed buttons, the target rows of a battle with a gap, and the soul as the cursor.
#include <algorithm>

#include "battle/enemy_slot_fields.h"
#include "battle/menu/menu_hp_bar.h"
#include "core/flags/flag_store.h"
#include "core/util/by_name.h"
#include "menu_rig.h"

namespace test {
namespace {

using Events = std::vector<std::string>;
using namespace hw::MENU_PAGE;

// One row: the page and button to start from, the keys held together in a single frame, then the
// page expected and the enemy events in the order sent.
struct Transition {
  const char* name;
  int from, button;
  std::vector<int> keys;
  int to;
  Events events;
};

class MenuPages : public MenuGame {
 protected:
  void SetUp() override {
    start_menu();
    // Three actions and two items give the ACT and ITEM pages something to list; with an empty bag
    // the ITEM rows could not leave the buttons.
    hw::Battle_SetEnemyActionNumber(*game, 1, 3);
    fill_bag(2);
  }
};

TEST_F(MenuPages, each_page_goes_where_its_keys_say_with_the_events_it_sends) {
  const int Z = kConfirm, X = kCancel;
  // Where both keys are held, Cancel acts first. On the target pages Confirm then still counts in
  // the same frame, so FIGHT goes to the buttons and on to the aim, with two page events. On the
  // ACT list, the ITEM list and MERCY, Cancel alone takes effect.
  const Transition rows[] = {
      {"FIGHT", BUTTONS, 0, {Z}, FIGHT_TARGET, {"3"}},
      {"ACT", BUTTONS, 1, {Z}, ACT_TARGET, {"3"}},
      {"ITEM", BUTTONS, 2, {Z}, ITEM_LIST, {"3"}},
      {"MERCY", BUTTONS, 3, {Z}, MERCY, {"3"}},
      {"FIGHT target cancel", FIGHT_TARGET, 0, {X}, BUTTONS, {"3"}},
      {"FIGHT target cancel+confirm starts the attack", FIGHT_TARGET, 0, {X, Z}, FIGHT_AIM, {"3", "3"}},
      {"ACT target confirm", ACT_TARGET, 1, {Z}, ACT_LIST, {"3"}},
      {"ACT target cancel+confirm", ACT_TARGET, 1, {X, Z}, ACT_LIST, {"3", "3"}},
      {"ACT list cancel+confirm: only cancel", ACT_LIST, 1, {X, Z}, ACT_TARGET, {"3"}},
      {"ACT list confirm ends the menu", ACT_LIST, 1, {Z}, NONE, {"5"}},
      {"ITEM list confirm", ITEM_LIST, 2, {Z}, ITEM_OPERATION, {"3"}},
      {"ITEM list cancel+confirm", ITEM_LIST, 2, {X, Z}, BUTTONS, {"3"}},
      {"ITEM operation cancel+confirm", ITEM_OPERATION, 2, {X, Z}, ITEM_LIST, {"3", "4"}},
      {"MERCY cancel+confirm", MERCY, 3, {X, Z}, BUTTONS, {"3"}},
      {"MERCY Spare ends the menu", MERCY, 3, {Z}, NONE, {"5"}},
  };
  for (const Transition& row : rows) {
    SCOPED_TRACE(row.name);
    hw::Battle_SetState(*game, hw::BATTLE_STATE::MENU);
    hw::Battle_SetMenuChoiceButton(*game, row.button, false);
    hw::Battle_SetMenu(*game, row.from, false);
    // Cleared after the page is set up, so that only events caused by the keys are compared.
    lines().clear();
    // All keys go down before the one frame runs. Pressing them one after the other would spread
    // them over frames and test something else.
    for (int key : row.keys) hold(key);
    frames(1);
    for (int key : row.keys) release(key);
    EXPECT_EQ(page(), row.to);
    EXPECT_EQ(menu_events(), row.events);
    EXPECT_EQ(hw::Battle_GetState(*game), row.to == NONE ? hw::BATTLE_STATE::DIALOG : hw::BATTLE_STATE::MENU);
    // A frame with the keys up, so that the next row's keys count as new presses.
    frames(1);
  }
}

TEST_F(MenuPages, item_with_an_empty_bag_stays_and_stops_its_confirm_sound) {
  // FIGHT comes first as the contrast: it shows that the sound check can succeed, so its failure
  // for ITEM below means something.
  press({kConfirm});
  EXPECT_TRUE(sound_playing("snd_menu_confirm")) << "FIGHT confirms with the sound";
  press({kCancel});
  fill_bag(0);
  lines().clear();
  hw::Battle_SetMenuChoiceButton(*game, 2, false);
  press({kConfirm});
  EXPECT_EQ(page(), BUTTONS);
  // The check asks by sound name, so a confirm sound left over from FIGHT would count as playing
  // too.
  EXPECT_FALSE(sound_playing("snd_menu_confirm"));
  EXPECT_EQ(menu_events(), Events{});
}

struct Wrap {
  const char* name;
  std::vector<std::string_view> destroyed;
  int from, key, to;
  bool sound;
};

TEST_F(MenuPages, left_and_right_skip_destroyed_buttons_and_one_button_never_moves) {
  // From ACT with FIGHT and ITEM gone, left passes 0 and wraps to 3, and right passes 2 and also
  // lands on 3. With MERCY alone the choice comes back to itself and no switch sound plays.
  const Wrap rows[] = {
      {"all four, left wraps", {}, 0, kLeft, 3, true},
      {"all four, right wraps", {}, 3, kRight, 0, true},
      {"FIGHT and ITEM gone, left", {"battle_button_fight", "battle_button_item"}, 1, kLeft, 3, true},
      {"FIGHT and ITEM gone, right", {"battle_button_fight", "battle_button_item"}, 1, kRight, 3, true},
      {"MERCY alone", {"battle_button_fight", "battle_button_act", "battle_button_item"}, 3, kLeft, 3, false},
  };
  for (const Wrap& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row rebuilds the buttons: all are removed through their common base, then those not
    // listed as destroyed are made again.
    hw::destroy_by_name(*game, "battle_button");
    for (const char* button : {"battle_button_fight", "battle_button_act", "battle_button_item", "battle_button_mercy"})
      if (std::ranges::find(row.destroyed, std::string_view(button)) == row.destroyed.end())
        hw::create_by_name_at(*game, button, 0, 452);
    lines().clear();
    hw::Battle_SetMenuChoiceButton(*game, row.from, false);
    // Silences the switch sound of the row before, which would spoil the last row, where none is
    // expected.
    game->audio().stop_all();
    press({row.key});
    EXPECT_EQ(hw::Battle_GetMenuChoiceButton(*game), row.to);
    EXPECT_EQ(sound_playing("snd_menu_switch"), row.sound);
    EXPECT_EQ(menu_events(), Events{"4"}) << "the enemies hear of the key either way";
  }
}

TEST_F(MenuPages, a_destroyed_chosen_button_hands_the_choice_on) {
  hw::destroy_by_name(*game, "battle_button_fight");
  hw::destroy_by_name(*game, "battle_button_act");
  // The choice moves on during a frame, not at the moment of destruction. With 0 and 1 gone, the
  // next button standing is 2.
  frames(1);
  EXPECT_EQ(hw::Battle_GetMenuChoiceButton(*game), 2);
}

class TargetRows : public MenuGame {
 protected:
  void SetUp() override {
    start_menu({"probe_enemy", "", "probe_enemy"});
    hw::Battle_SetEnemyName(*game, 0, "Left");
    hw::Battle_SetEnemyName(*game, 2, "Right");
    // The action counts differ on purpose: one for slot 0 and two for slot 2, so the length of the
    // ACT list tells which slot it was read from.
    hw::Battle_SetEnemyActionNumber(*game, 0, 1);
    hw::Battle_SetEnemyActionNumber(*game, 2, 2);
    hw::Battle_SetEnemyActionName(*game, 2, 0, "Poke");
    hw::Battle_SetEnemySpareable(*game, 2, true);
    enemy(2)->set_field("_hp", 3.0);
    enemy(2)->set_field("_hpmax", 4.0);
  }
};

TEST_F(TargetRows, with_slots_0_and_2_row_1_is_slot_2_everywhere) {
  // Rows count only the filled slots: row 0 is slot 0 and row 1 is slot 2. The empty slot 1 has no
  // row and row 2 has no slot, so both give -1, and choosing row 2 is refused.
  EXPECT_EQ(hw::Battle_ConvertMenuChoiceEnemyToEnemySlot(*game, 1), 2);
  EXPECT_EQ(hw::Battle_ConvertEnemySlotToMenuChoiceEnemy(*game, 2), 1);
  EXPECT_EQ(hw::Battle_ConvertEnemySlotToMenuChoiceEnemy(*game, 1), -1);
  EXPECT_EQ(hw::Battle_ConvertMenuChoiceEnemyToEnemySlot(*game, 2), -1);
  EXPECT_FALSE(hw::Battle_SetMenuChoiceEnemy(*game, 2));

  hw::Battle_SetMenuChoiceButton(*game, 1, false);
  press({kConfirm});
  // Only slot 2 was made spareable, so only its name is yellow; white is set again after each
  // name.
  EXPECT_EQ(box_text(0), std::string(hw::kBoardTextPrefix) + "{instant true}Left{color `white`}&{color `yellow`}Right{color `white`}&");
  std::vector<double> bar_slots;
  game->each<hw::battle_menu_fight_hp_bar>([&](auto& bar) { bar_slots.push_back(bar.enemy_slot); });
  // The bars carry slot numbers, not rows: 0 and 2 rather than 0 and 1.
  EXPECT_EQ(bar_slots, (std::vector<double>{0, 2}));
  EXPECT_EQ(game->first<hw::battle_menu_fight_hp_bar>()->fill_width(), 0) << "no HP maximum: an empty bar";

  press({kDown});
  press({kDown});
  EXPECT_EQ(hw::Battle_GetMenuChoiceEnemy(*game), 1) << "no third row";
  EXPECT_EQ(hw::Battle_GetMenuChoiceEnemyNum(*game), 2);
  press({kConfirm});
  EXPECT_NE(box_text(0).find("Poke"), std::string::npos) << "the ACT list of slot 2";
  // Two presses stop at action 1, without wrapping. Slot 0's single action would have held the
  // choice at 0.
  press({kDown});
  press({kDown});
  EXPECT_EQ(hw::Battle_GetMenuChoiceAction(*game), 1) << "slot 2's two actions bound the list";
}

// The chosen button holds the soul beside itself on page 0; opening a page turns it and moves it
// to the first row in 3 frames; Cancel brings it back.
TEST_F(MenuPages, the_soul_is_the_cursor) {
  frames(1);
  // The soul rests 38.5 px to the left of 85.5, at x 47.
  EXPECT_EQ(soul().x, 85.5 - 38.5);
  press({kConfirm});
  frames(3);
  // L is 32, which puts the soul at x 72; T is 250, which puts it at y 286.
  EXPECT_EQ(soul().x, 72) << "L + 40 with L = 320 - 283 - 5";
  EXPECT_EQ(soul().y, 286) << "T + 36 with T = 320 - 65 - 5";
  EXPECT_EQ(soul().image_angle, 90);
  press({kCancel});
  frames(3);
  EXPECT_EQ(soul().image_angle, 0);
  EXPECT_EQ(soul().x, 85.5 - 38.5);
}

}  // namespace
}  // namespace test
