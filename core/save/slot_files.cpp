#include "core/save/slot_files.h"

#include <filesystem>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

std::string flag_folder(int slot) { return rt::files::working_directory() + "/flag/" + std::to_string(slot); }

// Copies a file when the source has it; a missing optional file is no failure.
bool copy_if_present(const std::string& from, const std::string& to) {
  return !rt::files::file_exists(from) || rt::files::file_copy(from, to);
}

}  // namespace

bool Save_SlotExists(const Game& /*game*/, int slot) {
  return rt::files::file_exists(ini_GetPath(slot)) && rt::files::directory_exists(flag_folder(slot));
}

bool Save_SlotIsFree(const Game& /*game*/, int slot) {
  return !rt::files::file_exists(ini_GetPath(slot)) && !rt::files::directory_exists(flag_folder(slot));
}

bool Save_CopySlot(const Game& game, int from, int to) {
  if (from == to || !Save_SlotExists(game, from)) return false;
  rt::files::directory_delete(flag_folder(to));
  bool ok = rt::files::directory_create(flag_folder(to)) && rt::files::file_copy(ini_GetPath(from), ini_GetPath(to));
  for (int type : {FLAG_TYPE::INFO, FLAG_TYPE::STATIC}) {
    ok = ok && copy_if_present(Flag_GetSavePath(game, type, from), Flag_GetSavePath(game, type, to));
  }
  if (!ok) rt::files::log_problem("could not copy save slot " + std::to_string(from) + " to " + std::to_string(to));
  return ok;
}

bool Save_MoveSlot(Game& game, int from, int to) {
  if (!Save_CopySlot(game, from, to)) return false;
  Save_DeleteSlot(game, from);
  Flag_SetSaveSlot(game, to);
  return true;
}

void Save_DeleteSlot(const Game& /*game*/, int slot) {
  rt::files::file_delete(ini_GetPath(slot));
  rt::files::directory_delete(flag_folder(slot));
}

}  // namespace hw
