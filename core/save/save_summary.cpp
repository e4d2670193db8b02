/*
 * Builds the text a save screen shows from the info table in memory. Save_LoadInfo fills that
 * table for the current slot and must run before Save_GetSummary, which reads no info file itself.
 */
#include "core/save/save_summary.h"

#include <algorithm>
#include <cmath>

#include "core/flags/flag_store.h"
#include "core/player/room_names.h"
#include "core/save/slot_files.h"
#include "runtime/files/files.h"

namespace hw {

bool Save_LoadInfo(Game& game) {
  Flag_Clear(game, FLAG_TYPE::INFO);
  return Flag_Load(game, FLAG_TYPE::INFO);
}

SaveSummary Save_GetSummary(const Game& game, const rt::Value& room_default) {
  SaveSummary s;
  // Without this test, a slot with no name would show the text of Flag_Get's default value.
  if (Flag_Has(game, FLAG_TYPE::INFO, FLAG_INFO::NAME))
    s.name = rt::to_display_string(Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::NAME));
  s.level = "LV " + rt::to_display_string(Flag_GetNumber(game, FLAG_TYPE::INFO, FLAG_INFO::LV));
  s.time = Save_FormatTime(Flag_GetNumber(game, FLAG_TYPE::INFO, FLAG_INFO::TIME));
  s.room = Player_GetRoomName(game, Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::ROOM, room_default));
  return s;
}

std::string Save_FormatTime(double seconds) {
  // A damaged file may hold a negative or fractional time: it shows as the whole seconds it has.
  const double t = std::floor(std::max(seconds, 0.0));
  // For 125.7 seconds t is 125, minutes 2 and rest 5, giving "2:05". Hours are not split off, so
  // 3725 gives "62:05".
  const double minutes = std::floor(t / 60);
  const double rest = t - minutes * 60;
  return rt::to_display_string(minutes) + (rest < 10 ? ":0" : ":") + rt::to_display_string(rest);
}

bool Save_CanContinue(const Game& game, int slot) {
  // An INI file alone is not enough: ini_RecordMedal can create one for a slot that was never
  // saved.
  return Save_SlotExists(game, slot) && rt::files::file_exists(Flag_GetSavePath(game, FLAG_TYPE::INFO, slot));
}

}  // namespace hw
