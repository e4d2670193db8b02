/*
 * Turns the frame's key presses into choices, page changes, sounds and cursor tweens for the open
 * menu page. A table maps each page to its handler, and the page is read once, so a page opened in
 * this frame gets its first input on the next call. Handlers change choices through the
 * range-checked setters and, where the cursor moves by row, read the choice back to find its spot.
 * The last page of a path hands over to Battle_EndMenu, which works from the stored choices.
 */
#include "battle/menu/menu_input.h"

#include <array>

#include "battle/enemy_slot_fields.h"
#include "battle/enemy_slots.h"
#include "battle/fight/fight_ops.h"
#include "battle/menu/battle_button.h"
#include "battle/menu/menu_cursor.h"
#include "battle/menu/menu_geometry.h"
#include "battle/menu/menu_lists.h"
#include "battle/menu_ops.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/lists/item_list.h"
#include "core/music/sound_effects.h"

namespace hw {

namespace {

constexpr int kButtonCount = 4;
constexpr int kOperationCount = 3;

bool pressed(Game& game, int input) { return Input_IsPressed(game, input); }
void switch_sound(Game& game) { play_sound(game, "snd_menu_switch"); }
void confirm_sound(Game& game) { play_sound(game, "snd_menu_confirm"); }

// Moves a list choice by one entry within [0, count); the sound plays only for a real move.
void step_list(Game& game, int chosen, int count, bool (*set)(Game&, int, bool)) {
  // Up wins when both are pressed. Anything but Up counts as Down, so callers must first check
  // that one of the two was pressed.
  const int to = pressed(game, INPUT::UP) ? chosen - 1 : chosen + 1;
  // The list does not wrap, and a count of 0 refuses both directions.
  if (to < 0 || to >= count) return;
  switch_sound(game);
  set(game, to, true);
}

bool up_or_down(Game& game) { return pressed(game, INPUT::UP) || pressed(game, INPUT::DOWN); }

// The page's cursor spot as seen right after it was entered.
CursorSpot entry_spot(Game& game, int page) {
  // The list has one cursor spot whichever item is chosen.
  if (page == MENU_PAGE::ITEM_LIST) return list_spot(game);
  if (page == MENU_PAGE::MERCY) return row_spot(game, Battle_GetMenuChoiceMercy(game));
  return row_spot(game, Battle_GetMenuChoiceEnemy(game));
}

// ---- page 0 ----

// A chosen button that a fight destroyed hands the choice on to the next one, once each.
void skip_missing_button(Game& game) {
  // The choice is read anew each round, so with buttons 1 and 2 gone a choice of 1 reaches 3 in
  // one call. The bounded loop also ends when no button is left.
  for (int button = 0; button < kButtonCount; ++button)
    if (Battle_GetMenuChoiceButton(game) == button && !button_of_slot(game, button))
      Battle_SetMenuChoiceButton(game, (button + 1) % kButtonCount);
}

void step_button(Game& game, int direction) {
  int live = 0;
  for (int button = 0; button < kButtonCount; ++button) live += button_of_slot(game, button) != nullptr;
  int choice = Battle_GetMenuChoiceButton(game);
  // A lone button has nowhere to step to, and with none alive the search below would never end.
  if (live >= 2) {
    switch_sound(game);
    // Adding the count keeps the remainder from going negative: left from 0 is (0 - 1 + 4) % 4 =
    // 3.
    do choice = (choice + direction + kButtonCount) % kButtonCount;
    while (!button_of_slot(game, choice));
  }
  Battle_SetMenuChoiceButton(game, choice);
}

void confirm_button(Game& game) {
  confirm_sound(game);
  // Indexed by button slot, so the order must stay FIGHT, ACT, ITEM, MERCY.
  constexpr std::array<int, kButtonCount> kOpens{MENU_PAGE::FIGHT_TARGET, MENU_PAGE::ACT_TARGET, MENU_PAGE::ITEM_LIST,
                                                 MENU_PAGE::MERCY};
  const int button = Battle_GetMenuChoiceButton(game);
  if (button == MENU_BUTTON::ITEM && Item_GetNumber(game) == 0) {
    // The confirm sound has already been started, so it is cut off here; the menu stays on page 0.
    stop_sound(game, "snd_menu_confirm");
    return;
  }
  const int page = kOpens[static_cast<std::size_t>(button)];
  // Comes before the cursor call because entering a page can reset the choice that entry_spot
  // reads.
  Battle_SetMenu(game, page);
  cursor_into_page(game, entry_spot(game, page));
}

void buttons_page(Game& game) {
  // Runs before the keys, so that stepping and confirming start from a choice already handed on
  // from a missing button.
  skip_missing_button(game);
  if (pressed(game, INPUT::LEFT))
    step_button(game, -1);
  else if (pressed(game, INPUT::RIGHT))
    step_button(game, 1);
  // Tested apart from Left and Right: a step and Confirm in one frame open the page of the newly
  // chosen button.
  if (pressed(game, INPUT::CONFIRM)) confirm_button(game);
}

// ---- pages 1 and 5 ----

// Confirm acts even after Cancel in the same frame: it goes on from the page the frame began on.
void target_page(Game& game, int page) {
  if (up_or_down(game)) {
    const bool up = pressed(game, INPUT::UP);
    step_list(game, Battle_GetMenuChoiceEnemy(game), Battle_GetEnemyNumber(game), Battle_SetMenuChoiceEnemy);
    // Read back after the step, so at the end of the list the cursor is sent to the row it already
    // had.
    const CursorSpot spot = row_spot(game, Battle_GetMenuChoiceEnemy(game));
    // The column is the same for every row, so this time matters only while the soul is still on
    // its way there.
    cursor_move_x(game, spot.x, up && page == MENU_PAGE::FIGHT_TARGET ? 5 : 2);
    cursor_move_y(game, spot.y, 5);
  }
  if (pressed(game, INPUT::CANCEL)) {
    Battle_SetMenu(game, MENU_PAGE::BUTTONS);
    cursor_back_to_button(game, page == MENU_PAGE::FIGHT_TARGET ? MENU_BUTTON::FIGHT : MENU_BUTTON::ACT);
  }
  if (pressed(game, INPUT::CONFIRM)) {
    confirm_sound(game);
    if (page == MENU_PAGE::FIGHT_TARGET) {
      Battle_SetMenu(game, MENU_PAGE::FIGHT_AIM);
    } else {
      Battle_SetMenu(game, MENU_PAGE::ACT_LIST);
      cursor_move(game, list_spot(game), 2);
    }
  }
}

// The page table holds handlers that take only the game, so these two wrappers supply the page.
void fight_target_page(Game& game) { target_page(game, MENU_PAGE::FIGHT_TARGET); }
void act_target_page(Game& game) { target_page(game, MENU_PAGE::ACT_TARGET); }

// ---- page 6 ----

void act_list_page(Game& game) {
  // The action count belongs to an enemy slot, so the chosen row is converted to its slot first.
  // The cursor stays put, as on the item list.
  if (up_or_down(game))
    step_list(game, Battle_GetMenuChoiceAction(game),
              Battle_GetEnemyActionNumber(game, Battle_GetMenuChoiceEnemyNum(game)), Battle_SetMenuChoiceAction);
  if (pressed(game, INPUT::CANCEL)) {
    Battle_SetMenu(game, MENU_PAGE::ACT_TARGET);
    cursor_move(game, row_spot(game, Battle_GetMenuChoiceEnemy(game)), 2);
  } else if (pressed(game, INPUT::CONFIRM)) {
    confirm_sound(game);
    Battle_EndMenu(game);
  }
}

// ---- pages 7 and 8: one key a frame, Up before Down before Cancel before Confirm ----

void item_list_page(Game& game) {
  if (up_or_down(game)) {
    step_list(game, Battle_GetMenuChoiceItem(game), Item_GetNumber(game), Battle_SetMenuChoiceItem);
  } else if (pressed(game, INPUT::CANCEL)) {
    Battle_SetMenu(game, MENU_PAGE::BUTTONS);
    cursor_back_to_button(game, MENU_BUTTON::ITEM);
  } else if (pressed(game, INPUT::CONFIRM)) {
    confirm_sound(game);
    // Only x moves; the cursor keeps its height on the way to the operation column.
    cursor_move_x(game, operation_column_x(game), 3);
    Battle_SetMenu(game, MENU_PAGE::ITEM_OPERATION);
  }
}

// Back on page 7 the item chosen before stays chosen, although entering the page resets it.
void item_operation_page(Game& game) {
  if (up_or_down(game)) {
    step_list(game, Battle_GetMenuChoiceItemSecondary(game), kOperationCount, Battle_SetMenuChoiceItemSecondary);
  } else if (pressed(game, INPUT::CANCEL)) {
    // Must be read before the page change, which would reset it.
    const int item = Battle_GetMenuChoiceItem(game);
    Battle_SetMenu(game, MENU_PAGE::ITEM_LIST);
    Battle_SetMenuChoiceItem(game, item);
    cursor_move_x(game, list_spot(game).x, 3);
  } else if (pressed(game, INPUT::CONFIRM)) {
    confirm_sound(game);
    Battle_EndMenu(game);
  }
}

// ---- page 9 ----

int mercy_entries(Game& game) {
  // An override decides the count alone, whether or not fleeing is enabled.
  if (Battle_IsMenuChoiceMercyOverride(game)) return Battle_GetMenuChoiceMercyOverrideNumber(game);
  return Battle_IsMenuMercyFleeEnabled(game) ? 2 : 1;
}

void mercy_page(Game& game) {
  if (up_or_down(game)) {
    const bool up = pressed(game, INPUT::UP);
    step_list(game, Battle_GetMenuChoiceMercy(game), mercy_entries(game), Battle_SetMenuChoiceMercy);
    // Up takes 2 frames and Down 5, on both axes.
    cursor_move(game, row_spot(game, Battle_GetMenuChoiceMercy(game)), up ? 2 : 5);
  }
  // Cancel beats Confirm here, unlike on the target pages. Neither is shut out by Up or Down, so
  // Down with Confirm carries out the entry just moved to.
  if (pressed(game, INPUT::CANCEL)) {
    Battle_SetMenu(game, MENU_PAGE::BUTTONS);
    cursor_back_to_button(game, MENU_BUTTON::MERCY);
  } else if (pressed(game, INPUT::CONFIRM)) {
    confirm_sound(game);
    Battle_EndMenu(game);
  }
}

// Page 2 belongs to the FIGHT object, which reads its own keys; pages 3 and 4 count down.
struct PageInput {
  int page;
  void (*handle)(Game&);
};
constexpr PageInput kPages[] = {
    {MENU_PAGE::BUTTONS, buttons_page},        {MENU_PAGE::FIGHT_TARGET, fight_target_page},
    {MENU_PAGE::ACT_TARGET, act_target_page},  {MENU_PAGE::ACT_LIST, act_list_page},
    {MENU_PAGE::ITEM_LIST, item_list_page},    {MENU_PAGE::ITEM_OPERATION, item_operation_page},
    {MENU_PAGE::MERCY, mercy_page},            {MENU_PAGE::FIGHT_ANIM, fight_anim_page},
    {MENU_PAGE::FIGHT_DAMAGE, fight_damage_page},
};

}  // namespace

void menu_input(Game& game) {
  const int page = Battle_GetMenu(game);
  // A page without an entry, such as page 2, falls through and nothing happens.
  for (const PageInput& p : kPages)
    if (p.page == page) return p.handle(game);
}

}  // namespace hw
