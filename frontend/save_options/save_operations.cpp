// Copy to, Move to and Delete on the slot files, and the message that reports each one.
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/save/slot_files.h"
#include "core/util/language.h"
#include "frontend/save_options/obj_save_options.h"

namespace hw {

// Carries out the chosen row on the current slot and records the outcome for result_message.
// confirm calls it after checking for a free source, a target equal to the source and a pending
// warning, so none of those checks is repeated here.
void obj_save_options::run_operation() {
  Game& g = game();
  const int source = Flag_GetSaveSlot(g);
  bool done = false;
  switch (choice) {
    case SAVE_OPTIONS_ROW::COPY: done = Save_CopySlot(g, source, select); break;
    case SAVE_OPTIONS_ROW::MOVE: done = Save_MoveSlot(g, source, select); break;
    case SAVE_OPTIONS_ROW::DELETE: done = Save_DeleteSlot(g, source); break;
    default: return;
  }
  // A failed write says so: the player must not believe a save was copied, moved or deleted.
  play_sound(g, done ? "snd_save" : "snd_menu_cancel");
  _failed = !done;
  finish = kSaveMessageFrames;
  // The message outlives this frame, so it keeps the row and slots it was about; the player may
  // move on while it shows.
  choice_previous = choice;
  select_previous = select;
  slot_previous = source;
  // Disarmed on failure as well, so another try at an overwrite or delete has to be confirmed
  // twice again.
  ok = false;
}

// Built from the recorded values at each call, with the language read anew. Copying slot 2 to 5
// gives "Copied Save #2 to Slot 5!", or "Could not copy Save #2 to Slot 5!" on failure.
std::string obj_save_options::result_message() const {
  if (finish <= 0) return "";
  const std::string from = std::to_string(slot_previous), to = std::to_string(select_previous);
  if (IsChs(game())) {
    const std::string verb = choice_previous == SAVE_OPTIONS_ROW::COPY ? "复制" : "移动";
    if (choice_previous == SAVE_OPTIONS_ROW::DELETE) {
      return std::string("[scale,2][font_chs]") + (_failed ? "未能删除" : "已删除") + "[font_dialog]" + from +
             "[font_chs]号存档[font_dialog]![font_chs]";
    }
    return std::string("[scale,2][font_chs]") + (_failed ? "未能将" : "已将") + "[font_dialog]" + from +
           "[font_chs]号存档" + verb + "至槽位[font_dialog]" + to + "!";
  }
  if (choice_previous == SAVE_OPTIONS_ROW::DELETE)
    return (_failed ? "Could not delete Save #" : "Deleted Save #") + from + "!";
  const std::string verb = choice_previous == SAVE_OPTIONS_ROW::COPY ? (_failed ? "copy" : "Copied")
                                                                      : (_failed ? "move" : "Moved");
  return (_failed ? "Could not " + verb : verb) + " Save #" + from + " to Slot " + to + "!";
}

}  // namespace hw
