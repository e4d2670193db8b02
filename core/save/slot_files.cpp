#include "core/save/slot_files.h"

#include <filesystem>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

std::string flag_folder(int slot) { return rt::files::working_directory() + "/flag/" + std::to_string(slot); }

// Makes the target hold what the source holds: a copy of the file, or no file when the source
// has none (a slot may be half there, such as one that holds only a medal).
bool copy_or_absent(const std::string& from, const std::string& to) {
  if (rt::files::file_exists(from)) return rt::files::file_copy(from, to);
  rt::files::file_delete(to);
  return !rt::files::file_exists(to);
}

}  // namespace

bool Save_SlotExists(const Game& /*game*/, int slot) {
  return rt::files::file_exists(ini_GetPath(slot)) && rt::files::directory_exists(flag_folder(slot));
}

bool Save_SlotIsFree(const Game& /*game*/, int slot) {
  return !rt::files::file_exists(ini_GetPath(slot)) && !rt::files::directory_exists(flag_folder(slot));
}

bool Save_CopySlot(const Game& game, int from, int to) {
  if (from == to || Save_SlotIsFree(game, from)) return false;
  rt::files::directory_delete(flag_folder(to));
  bool ok = rt::files::directory_create(flag_folder(to)) && copy_or_absent(ini_GetPath(from), ini_GetPath(to));
  for (int type : {FLAG_TYPE::INFO, FLAG_TYPE::STATIC}) {
    ok = ok && copy_or_absent(Flag_GetSavePath(game, type, from), Flag_GetSavePath(game, type, to));
  }
  if (!ok) rt::files::log_problem("could not copy save slot " + std::to_string(from) + " to " + std::to_string(to));
  return ok;
}

bool Save_MoveSlot(Game& game, int from, int to) {
  if (!Save_CopySlot(game, from, to)) return false;
  const bool deleted = Save_DeleteSlot(game, from);
  Flag_SetSaveSlot(game, to);
  return deleted;
}

bool Save_DeleteSlot(const Game& game, int slot) {
  rt::files::file_delete(ini_GetPath(slot));
  rt::files::directory_delete(flag_folder(slot));
  const bool gone = Save_SlotIsFree(game, slot);
  if (!gone) rt::files::log_problem("could not delete save slot " + std::to_string(slot));
  return gone;
}

}  // namespace hw
