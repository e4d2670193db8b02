/*
 * Saves and loads whole slots in a fixed order: make the slot current, finish any interrupted
 * commit, then move data between the flag tables and the files. The slot must come first because
 * the mirror functions take their path from the current one. The checkpoint functions run the same
 * two paths on their own slot.
 */
#include "core/save/player_save.h"

#include <array>
#include <utility>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "core/save/slot_commit.h"
#include "core/save/slot_files.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

constexpr std::array<std::pair<int, int>, 4> kInfoFromStatic = {{
    {FLAG_INFO::LV, FLAG_STATIC::LV},
    {FLAG_INFO::TIME, FLAG_STATIC::TIME},
    {FLAG_INFO::ROOM, FLAG_STATIC::ROOM},
    {FLAG_INFO::NAME, FLAG_STATIC::NAME},
}};

// Puts back only the slot number, whether f succeeded or not. The flag tables keep what f left in
// them, so a loaded checkpoint stays in memory.
template <class F>
auto keeping_current_slot(Game& game, F&& f) {
  int current = Flag_GetSaveSlot(game);
  auto result = f();
  Flag_SetSaveSlot(game, current);
  return result;
}

}  // namespace

bool Player_Save(Game& game, int slot) {
  Flag_SetSaveSlot(game, slot);
  // Must come before ini_Compose, which builds on the mirror file on disk: an unfinished commit
  // may still have a newer one to rename into place.
  recover_slot(game, slot);
  for (auto [info, from] : kInfoFromStatic)
    Flag_Set(game, FLAG_TYPE::INFO, info, Flag_Get(game, FLAG_TYPE::STATIC, from));
  const std::string folder = rt::files::folder_of(Flag_GetSavePath(game, FLAG_TYPE::STATIC));
  if (!rt::files::directory_create(folder)) {
    rt::files::log_problem("could not make the save folder " + folder);
    return false;
  }
  const std::array<SlotFile, 3> files = {{
      {"static", Flag_GetRaw(game, FLAG_TYPE::STATIC) + '\n'},
      {"mirror", ini_Compose(game)},
      {"info", Flag_GetRaw(game, FLAG_TYPE::INFO) + '\n'},
  }};
  return commit_slot_files(game, slot, files);
}

bool Player_Load(Game& game, int slot) {
  Flag_SetSaveSlot(game, slot);
  recover_slot(game, slot);
  bool has_files = rt::files::file_exists(ini_GetPath(slot)) ||
                   rt::files::file_exists(Flag_GetSavePath(game, FLAG_TYPE::STATIC));
  if (!has_files) rt::files::log_problem("save slot " + std::to_string(slot) + " has no files to load");
  // Even an empty slot is read through: its medals are none, and absent slots get the defaults.
  Flag_Load(game, FLAG_TYPE::STATIC);
  // Follows the static load because store_key uses a fallback only for slots that are still
  // absent.
  ini_Load(game);
  Flag_Load(game, FLAG_TYPE::DYNAMIC);
  Flag_Load(game, FLAG_TYPE::INFO);
  return has_files;
}

bool Save_WriteCheckpoint(Game& game) {
  return keeping_current_slot(game, [&] { return Player_Save(game, kCheckpointSlot); });
}

bool Save_LoadCheckpoint(Game& game) {
  return keeping_current_slot(game, [&] { return Player_Load(game, kCheckpointSlot); });
}

void Save_DeleteCheckpoint(Game& game) { Save_DeleteSlot(game, kCheckpointSlot); }

}  // namespace hw
