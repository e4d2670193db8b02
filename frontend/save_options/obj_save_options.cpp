/*
 * Drives a menu over the save slots: each step applies cursor and value movement, then Cancel,
 * then Confirm, and finally rebuilds the texts so they show the result in the same frame. The ok
 * flag links these parts. confirm sets it when a row needs a second press, and moving the cursor,
 * changing a slot or pressing Cancel clears it, so an armed warning holds only for the row and
 * slots it was shown for.
 */
#include "frontend/save_options/obj_save_options.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/save/slot_files.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"

namespace hw {
namespace {

constexpr int kLastSlot = kPlayerSlotCount - 1;

}  // namespace

Game& obj_save_options::game() const { return game_of(*this); }

void obj_save_options::on_create() { rebuild_texts(); }

void obj_save_options::on_step() {
  Game& g = game();
  move_cursor();
  // move_cursor has already run, so Left and Right act on the row just reached.
  if (choice == SAVE_OPTIONS_ROW::COPY || choice == SAVE_OPTIONS_ROW::MOVE) move_target();
  if (choice == SAVE_OPTIONS_ROW::SLOT) move_slot();
  if (Input_IsPressed(g, INPUT::CANCEL)) ok = false;
  // Coming after the movement and Cancel, a Confirm in the same frame finds ok already cleared, so
  // an overwrite or delete asks again instead of running.
  if (Input_IsPressed(g, INPUT::CONFIRM)) confirm();
  rebuild_texts();
  set_screen_caption(g, "Save Options", "存档选项");
}

void obj_save_options::on_user(int n) {
  if (n == 0) rebuild_texts();
}

void obj_save_options::move_cursor() {
  Game& g = game();
  if (Input_IsPressed(g, INPUT::UP) && choice > SAVE_OPTIONS_ROW::SLOT) {
    ok = false;
    --choice;
    play_sound(g, "snd_menu_switch");
  }
  if (Input_IsPressed(g, INPUT::DOWN) && choice < SAVE_OPTIONS_ROW::BACK) {
    ok = false;
    ++choice;
    play_sound(g, "snd_menu_switch");
  }
}

void obj_save_options::move_target() {
  Game& g = game();
  if (Input_IsPressed(g, INPUT::LEFT) && select > 0) {
    ok = false;
    --select;
    play_sound(g, "snd_menu_switch");
  }
  if (Input_IsPressed(g, INPUT::RIGHT) && select < kLastSlot) {
    ok = false;
    ++select;
    play_sound(g, "snd_menu_switch");
  }
}

void obj_save_options::move_slot() {
  Game& g = game();
  const int slot = Flag_GetSaveSlot(g);
  if (Input_IsPressed(g, INPUT::LEFT) && slot > 0) {
    ok = false;
    Flag_SetSaveSlot(g, slot - 1);
    play_sound(g, "snd_menu_switch");
  }
  // The slot is read again because Left may just have changed it: from slot 3 with both keys
  // pressed, 3 goes to 2 and back to 3.
  if (Input_IsPressed(g, INPUT::RIGHT) && Flag_GetSaveSlot(g) < kLastSlot) {
    ok = false;
    Flag_SetSaveSlot(g, Flag_GetSaveSlot(g) + 1);
    play_sound(g, "snd_menu_switch");
  }
}

void obj_save_options::confirm() {
  Game& g = game();
  const int slot = Flag_GetSaveSlot(g);
  // Runs at once when nothing would be overwritten or the warning is already up; otherwise this
  // press only arms ok.
  auto arm_or_run = [&](bool needs_asking) {
    if (ok || !needs_asking) return run_operation();
    play_sound(g, "snd_menu_confirm");
    ok = true;
  };
  switch (choice) {
    case SAVE_OPTIONS_ROW::BACK: return g.room_goto(g.room_find("room_menu"));
    case SAVE_OPTIONS_ROW::COPY:
    case SAVE_OPTIONS_ROW::MOVE:
      // A slot cannot be its own target and a free slot has nothing to give, so both are refused
      // before anything is armed.
      if (select == slot || Save_SlotIsFree(g, slot)) {
        play_sound(g, "snd_menu_cancel");
        return;
      }
      // Only an occupied target needs the second press; a free one is written at the first.
      return arm_or_run(!Save_SlotIsFree(g, select));
    case SAVE_OPTIONS_ROW::DELETE:
      if (Save_SlotIsFree(g, slot)) {
        play_sound(g, "snd_menu_cancel");
        return;
      }
      return arm_or_run(true);
    default: return;
  }
}

rt::FieldRef obj_save_options::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {
                                             {"choice", &choice},
                                             {"select", &select},
                                             {"ok", &ok},
                                             {"finish", &finish},
                                             {"choice_previous", &choice_previous},
                                             {"select_previous", &select_previous},
                                             {"slot_previous", &slot_previous},
                                             {"_prefix", &_prefix},
                                         });
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw
