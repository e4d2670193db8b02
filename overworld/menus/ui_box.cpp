/*
 * Runs a two-column screen that moves items between the bag and one storage box. on_step first
 * waits until no dialog is open, then builds the typers through user events 0 and 1 and from the
 * next step on reads input. The item lists themselves hold the state: a move changes them and
 * raises event 1, which makes both list typers anew, while the heart and the red lines are worked
 * out again at each draw. The player's lock is taken in on_create and given back in on_destroy.
 */
#include "overworld/menus/ui_box.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/lists/box_list.h"
#include "core/lists/item_list.h"
#include "core/util/language.h"
#include "overworld/menus/menu_screen.h"
#include "text/dialog_surroundings.h"
#include "text/panel_rect.h"
#include "text/ui_dialog.h"

namespace hw {

namespace {

// The typers this screen owns, which on_destroy walks through; a new typer field has to be added
// here or it outlives the screen.
constexpr std::array kTypers = {&ui_box::_inst_inventory, &ui_box::_inst_box, &ui_box::_inst_item_inventory,
                                &ui_box::_inst_item_box, &ui_box::_inst_finish};
constexpr int kLastBagRow = kBagSize - 1;
constexpr int kLastBoxRow = kBoxSize - 1;
// Height of a list row in pixels, shared by the heart and the empty-slot lines so that both keep
// the same pitch.
constexpr double kRow = 32;

// The item class in a row of a column, -1 when there is none.
rt::Value item_at(const Game& g, int column, double box, int row) {
  return column == BOX_COLUMN::BAG ? Item_Get(g, row) : Box_Get(g, box, row);
}

}  // namespace

void ui_box::on_create() {
  depth = kMenuScreenDepth;
  _prefix = kDialogFontPrefix;
  // Held from creation on, so the player cannot walk off while the opening dialog is still up.
  set_player_lock(game_of(*this), "_moveable_box", false);
}

void ui_box::on_step() {
  Game& g = game_of(*this);
  if (_state == BOX_STATE::WAITING) {
    if (g.count<ui_dialog>() > 0) return;
    _state = BOX_STATE::ACTIVE;
    g.user_event(*this, 0);
    g.user_event(*this, 1);
    // Input waits for the next step, so a key pressed in the step that ends the wait cannot also
    // move an item.
    return;
  }
  take_input();
}

void ui_box::on_user(int n) {
  if (n == 0) build_headings();
  if (n == 1) build_lists();
}

void ui_box::build_headings() {
  Game& g = game_of(*this);
  const bool chinese = IsChs(g);
  _inst_inventory = make_menu_typer(g, 104, 30, _prefix + (chinese ? "{font 0}物品栏" : "{font 1}INVENTORY"));
  _inst_box = make_menu_typer(g, 448, 30, _prefix + (chinese ? "{font 0}箱子" : "{font 1}BOX"));
  _inst_finish = make_menu_typer(
      g, 200, 406, _prefix + (chinese ? "{font 0}按下 {font 0}[X]{font 0} 以完成" : "{font 1}Press [X] to finish"));
}

void ui_box::build_lists() {
  Game& g = game_of(*this);
  // The old typers must go before their ids are overwritten, or they would stay on screen with
  // nothing left to destroy them. On the first build the ids are kNoone.
  destroy_menu_typer(g, _inst_item_inventory);
  destroy_menu_typer(g, _inst_item_box);
  _inst_item_inventory = make_menu_typer(
      g, 68, 72, _prefix + name_lines(kBagSize, [&](int slot) { return Item_GetName(g, Item_Get(g, slot)); }));
  _inst_item_box = make_menu_typer(g, 370, 72, _prefix + name_lines(kBoxSize, [&](int slot) {
                                     return Item_GetName(g, Box_Get(g, box_slot, slot));
                                   }));
}

void ui_box::take_input() {
  Game& g = game_of(*this);
  // The two columns may differ in length, so the lower limit follows the column the heart is in.
  const int last_row = _choice_mode == BOX_COLUMN::BAG ? kLastBagRow : kLastBoxRow;
  // One key acts per step, in the order of these tests: with up and confirm pressed together, only
  // the heart moves.
  if (Input_IsPressed(g, INPUT::UP)) {
    if (_choice_item > 0) --_choice_item;
  } else if (Input_IsPressed(g, INPUT::DOWN)) {
    if (_choice_item < last_row) ++_choice_item;
  } else if (Input_IsPressed(g, INPUT::RIGHT)) {
    _choice_mode = BOX_COLUMN::BOX;
  } else if (Input_IsPressed(g, INPUT::LEFT)) {
    _choice_mode = BOX_COLUMN::BAG;
    // A box row past the end of the bag is pulled back to the bag's last row; if the bag had 8
    // rows, box row 9 would become row 7.
    _choice_item = std::min(_choice_item, kLastBagRow);
  } else if (Input_IsPressed(g, INPUT::CONFIRM)) {
    move_item();
  } else if (Input_IsPressed(g, INPUT::CANCEL)) {
    g.destroy(*this);
  }
}

// Nothing is taken out of a column unless the other has room for it, so no item is ever lost.
void ui_box::move_item() {
  Game& g = game_of(*this);
  // Taken as a value before anything is removed, since the slot no longer holds the item when it
  // is added to the other column.
  const rt::Value item = item_at(g, _choice_mode, box_slot, _choice_item);
  if (!Item_IsValid(g, item)) return;
  if (_choice_mode == BOX_COLUMN::BAG) {
    // Both the box number and the free room are checked before the removal below; past this point
    // the move is not undone.
    if (!Box_IsBoxSlotValid(box_slot) || Box_GetNumber(g, box_slot) >= kBoxSize) return;
    Item_Remove(g, _choice_item);
    Box_Add(g, box_slot, item);
  } else {
    if (Item_GetNumber(g) >= kBagSize) return;
    Box_Remove(g, box_slot, _choice_item);
    Item_Add(g, item);
  }
  // The heart keeps its row after a move. If that row is now empty, the next confirm stops at the
  // Item_IsValid test above.
  g.user_event(*this, 1);
}

void ui_box::on_destroy() {
  Game& g = game_of(*this);
  for (rt::InstanceId ui_box::*typer : kTypers) destroy_menu_typer(g, this->*typer);
  set_player_lock(g, "_moveable_box", true);
}

void ui_box::on_draw_gui() {
  // While waiting, the dialog has the screen to itself, so not even the panel is drawn.
  if (_state != BOX_STATE::ACTIVE) return;
  Game& g = game_of(*this);
  rt::Renderer& r = g.renderer();
  draw_panel(r, 16, 16, 610, 450);
  fill_rect(r, 321, 94, 1, 300, rt::c_white, 1);
  fill_rect(r, 323, 94, 1, 300, rt::c_white, 1);
  draw_column_placeholders(80, kBagSize, false);
  draw_column_placeholders(382, kBoxSize, true);
  // The column number shifts the heart by 302 pixels and the row by 32: box column, row 3 gives
  // (351, 184).
  draw_heart(g, 49 + 302 * _choice_mode, 88 + kRow * _choice_item);
}

// A red line under each empty slot, so the rows of an empty column still show.
void ui_box::draw_column_placeholders(double left, int slots, bool box_column) const {
  Game& g = game_of(*this);
  for (int i = 0; i < slots; ++i) {
    const rt::Value item = item_at(g, box_column ? BOX_COLUMN::BOX : BOX_COLUMN::BAG, box_slot, i);
    // Row 2 has its line at y 154, that is 90 + 2 * 32. The same validity test guards move_item,
    // so a lined row is one that confirm ignores.
    if (!Item_IsValid(g, item)) fill_rect(g.renderer(), left, 90 + kRow * i, 180, 1, rt::c_red, 1);
  }
}

rt::FieldRef ui_box::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"box_slot", &box_slot},
                                             {"_state", &_state},
                                             {"_choice_mode", &_choice_mode},
                                             {"_choice_item", &_choice_item},
                                             {"_prefix", &_prefix},
                                             {"_inst_inventory", &_inst_inventory},
                                             {"_inst_box", &_inst_box},
                                             {"_inst_item_inventory", &_inst_item_inventory},
                                             {"_inst_item_box", &_inst_item_box},
                                             {"_inst_finish", &_inst_finish},
                                         });
  // monostate means the name is not in the list above, and the base class then looks for it.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
