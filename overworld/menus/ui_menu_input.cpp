// The menu's pages and their inputs: the first input pressed of each page's list acts.
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/lists/item_list.h"
#include "core/lists/phone_list.h"
#include "core/music/sound_effects.h"
#include "overworld/menus/ui_menu.h"

namespace hw {

namespace {

// The operation cursor is handed to Item_CallEvent as the event itself, so the USE, INFO and DROP
// positions must keep the order of the ITEM_EVENT values.
constexpr int kLastOperation = ITEM_EVENT::DROP;

// Moves a cursor by `by` when the result stays within 0..last; true (with the switch sound) when it moved.
bool move_cursor(Game& g, int& cursor, int by, int last) {
  // An empty list gives a `last` of -1, which rejects every move from row 0: +1 gives 1, above -1,
  // and -1 is below 0. The cursor then stays put without a sound.
  const int next = cursor + by;
  if (next < 0 || next > last) return false;
  cursor = next;
  play_sound(g, "snd_menu_switch");
  return true;
}

// UP moves back, DOWN on: true when either was pressed, moved or not.
bool take_up_down(Game& g, int& cursor, int last) {
  // UP wins when both are pressed in the same frame.
  const bool up = Input_IsPressed(g, INPUT::UP);
  if (!up && !Input_IsPressed(g, INPUT::DOWN)) return false;
  move_cursor(g, cursor, up ? -1 : +1, last);
  return true;
}

}  // namespace

void ui_menu::step_main(Game& g) {
  // CELL can be reached only while the phone list has entries: the last row is 2 with them and 1
  // without.
  const int last = Phone_GetNumber(g) > 0 ? MENU_COMMAND::CELL : MENU_COMMAND::STAT;
  if (take_up_down(g, _choice, last)) return;
  if (Input_IsPressed(g, INPUT::CONFIRM)) {
    // With no items the press is swallowed, without a page or a sound, so ITEMS is not entered
    // from here with an empty list.
    if (_choice == MENU_COMMAND::ITEM && Item_GetNumber(g) == 0) return;
    set_page(_choice == MENU_COMMAND::ITEM   ? MENU_PAGE::ITEMS
             : _choice == MENU_COMMAND::STAT ? MENU_PAGE::STATISTICS
                                             : MENU_PAGE::PHONE);
    play_sound(g, "snd_menu_confirm");
  } else if (Input_IsPressed(g, INPUT::MENU) || Input_IsPressed(g, INPUT::CANCEL)) {
    g.destroy(*this);
  }
}

void ui_menu::step_items(Game& g) {
  // Rows count from 0, so eight items give a last row of 7.
  if (take_up_down(g, _choice_item, Item_GetNumber(g) - 1)) return;
  if (Input_IsPressed(g, INPUT::CONFIRM)) {
    set_page(MENU_PAGE::OPERATIONS);
    play_sound(g, "snd_menu_confirm");
  } else if (Input_IsPressed(g, INPUT::CANCEL)) {
    set_page(MENU_PAGE::MAIN);
  }
}

void ui_menu::step_operations(Game& g) {
  if (Input_IsPressed(g, INPUT::LEFT)) {
    move_cursor(g, _choice_item_operate, -1, kLastOperation);
  } else if (Input_IsPressed(g, INPUT::RIGHT)) {
    move_cursor(g, _choice_item_operate, +1, kLastOperation);
  } else if (Input_IsPressed(g, INPUT::CONFIRM)) {
    // The page turns to CLOSING before the item's event runs, so the event finds the menu already
    // on its way out. The item is looked up by `_choice_item`, which is also passed on so that the
    // event knows the slot.
    set_page(MENU_PAGE::CLOSING);
    Item_CallEvent(g, Item_Get(g, _choice_item), _choice_item_operate, _choice_item);
    play_sound(g, "snd_menu_confirm");
  } else if (Input_IsPressed(g, INPUT::CANCEL)) {
    set_page(MENU_PAGE::ITEMS);
  }
}

void ui_menu::step_statistics(Game& g) {
  // The page has nothing to choose, so CONFIRM does nothing here.
  if (Input_IsPressed(g, INPUT::CANCEL)) set_page(MENU_PAGE::MAIN);
}

void ui_menu::step_phone(Game& g) {
  if (take_up_down(g, _choice_phone, Phone_GetNumber(g) - 1)) return;
  if (Input_IsPressed(g, INPUT::CONFIRM)) {
    // The call's event runs while the page is still PHONE, and CLOSING follows it; for items the
    // order is the reverse.
    Phone_CallEvent(g, Phone_Get(g, _choice_phone), PHONE_EVENT::CALL, _choice_phone);
    set_page(MENU_PAGE::CLOSING);
    play_sound(g, "snd_menu_confirm");
  } else if (Input_IsPressed(g, INPUT::CANCEL)) {
    set_page(MENU_PAGE::MAIN);
  }
}

}  // namespace hw
