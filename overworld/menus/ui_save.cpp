/*
 * Runs the save dialog as a small state machine: it waits for the dialog box to go, lets the
 * player choose a slot and an action, then shows the result until a key closes it. A change of
 * state or slot is stored first and then followed by user event 0, which reads the state to decide
 * between building the preview and saving. Every way out destroys the instance, and the clean-up
 * releases the player and settles which slot stays current. The opening slot in `_slottemp` and
 * the flag `saved` carry that decision from one end to the other.
 */
#include "overworld/menus/ui_save.h"

#include <string_view>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "core/view/filled_rectangle.h"
#include "overworld/characters/char_player.h"
#include "runtime/draw/colour.h"

namespace hw {

namespace {

// False holds the player and true releases it; without a player in the room nothing happens.
void set_save_lock(Game& game, bool open) {
  if (char_player* player = find_char_player(game)) player->_moveable_save = open;
}

bool pressed(Game& game, int input) { return Input_IsPressed(game, input); }

}  // namespace

Game& ui_save::game() const { return game_of(*this); }

void ui_save::on_create() {
  depth = kMenuScreenDepth;
  // `_slottemp` keeps the slot of the opening while `_slot` follows the cursor.
  _slot = _slottemp = Flag_GetSaveSlot(game());
  set_save_lock(game(), false);
}

void ui_save::on_step() {
  switch (_state) {
    case SAVE_STATE::WAITING:
      // Inputs are not read while the box is open, nor in the step that finds it gone, so the
      // press that ended the box cannot also choose something here.
      if (exists_by_name(game(), "ui_dialog")) return;
      // The state has to change before the event, because on_user does nothing while it is
      // WAITING.
      _state = SAVE_STATE::CHOOSING;
      game().user_event(*this, 0);
      return;
    case SAVE_STATE::CHOOSING: return step_choosing();
    default:
      if (pressed(game(), INPUT::CONFIRM) || pressed(game(), INPUT::CANCEL)) close();
      return;
  }
}

// The first input that holds takes the frame, even when it changes nothing.
void ui_save::step_choosing() {
  Game& g = game();
  // LEFT and RIGHT end the frame even when the cursor cannot move. UP on slot 0 and DOWN on slot 9
  // fail their whole condition instead, so the inputs after them are still looked at.
  if (pressed(g, INPUT::LEFT)) {
    if (_choice != SAVE_CHOICE::RETURN) return;
    _choice = SAVE_CHOICE::SAVE;
    play_sound(g, "snd_menu_switch");
  } else if (pressed(g, INPUT::RIGHT)) {
    if (_choice != SAVE_CHOICE::SAVE) return;
    _choice = SAVE_CHOICE::RETURN;
    play_sound(g, "snd_menu_switch");
  } else if (pressed(g, INPUT::UP) && _slot > 0) {
    browse(_slot - 1);
  } else if (pressed(g, INPUT::DOWN) && _slot < kLastPlayerSlot) {
    browse(_slot + 1);
  } else if (pressed(g, INPUT::CONFIRM)) {
    if (_choice == SAVE_CHOICE::RETURN) return close();
    // SAVED is set before the event so that on_user saves instead of rebuilding the preview. It
    // means the attempt was made; whether it worked is in `saved`.
    _state = SAVE_STATE::SAVED;
    g.user_event(*this, 0);
  } else if (pressed(g, INPUT::CANCEL)) {
    close();
  }
}

void ui_save::browse(int slot) {
  _slot = slot;
  // The slot becomes current before the event, so the preview is built with the shown slot already
  // selected.
  Flag_SetSaveSlot(game(), slot);
  game().user_event(*this, 0);
  play_sound(game(), "snd_menu_switch");
}

void ui_save::on_user(int n) {
  if (n != 0) return;
  if (_state == SAVE_STATE::CHOOSING) build_preview();
  else if (_state == SAVE_STATE::SAVED) save();
}

void ui_save::close() { game().destroy(*this); }

// Runs for every ending: closing, a room change or restart, the game's end.
void ui_save::on_clean_up() {
  destroy_typers();
  // Opened on slot 2 and browsed to 5, the dialog leaves 2 current again, unless a save succeeded,
  // in which case 5 stays.
  if (!saved) Flag_SetSaveSlot(game(), _slottemp);
  set_save_lock(game(), true);
}

void ui_save::on_draw_gui() {
  if (_state == SAVE_STATE::WAITING) return;
  rt::Renderer& r = game().renderer();
  // One panel split by a white bar into the slot column and the summary.
  draw_panel(r, 28, 118, 504, 174);
  fill_rectangle(r, 108, 124, 113, 285, rt::c_white, 1);
  draw_slot_column(_state == SAVE_STATE::SAVED ? rt::c_yellow : rt::c_white);
  if (_state == SAVE_STATE::CHOOSING) {
    draw_heart(game(), _choice == SAVE_CHOICE::SAVE ? 151 : 331, 255);
  }
}

// The heading, the arrows turned to point up and down, and "slot/9" between them.
void ui_save::draw_slot_column(int colour) {
  rt::Renderer& r = game().renderer();
  const bool chinese = IsChs(game());
  r.set_colour(colour);
  r.set_alpha(1);
  r.set_halign(rt::HAlign::Center);
  r.set_valign(rt::VAlign::Top);
  r.set_font(r.font_find(chinese ? "font_chs" : "font_menu"));
  r.draw_text_transformed(71, chinese ? 126 : 125, chinese ? "槽位" : "Slot", 2, 2, 0);
  r.set_font(r.font_find("font_dialog"));
  r.draw_text_transformed(53, 213, "<     >", 2, 2, 90);
  // Slots count from 0, so the text runs from "0/9" to "9/9".
  r.draw_text_transformed(71, 193, std::to_string(_slot) + "/" + std::to_string(kLastPlayerSlot), 2, 2, 0);
  // The renderer is shared, so centred text and the column's colour would otherwise carry over
  // into what is drawn next.
  r.set_halign(rt::HAlign::Left);
  r.set_colour(rt::c_white);
}

rt::FieldRef ui_save::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"_state", &_state},
                                             {"_choice", &_choice},
                                             {"_slot", &_slot},
                                             {"_slottemp", &_slottemp},
                                             {"_prefix", &_prefix},
                                             {"_inst_name", &_inst_name},
                                             {"_inst_lv", &_inst_lv},
                                             {"_inst_time", &_inst_time},
                                             {"_inst_room", &_inst_room},
                                             {"_inst_save", &_inst_save},
                                             {"_inst_return", &_inst_return},
                                         });
  // An empty result means that the name is not in the table, and the base class is asked.
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
