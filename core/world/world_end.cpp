/*
 * Shuts the modules down in a fixed order, then removes temporary files and releases keys and
 * streams.
 */
#include "core/world/world_end.h"

#include <filesystem>

#include "core/anim/anim.h"
#include "core/demo/demo.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/gamepad_bridge.h"
#include "core/input/logical_inputs.h"
#include "core/save/player_save.h"
#include "core/world/music_streams.h"
#include "core/world/world.h"
#include "core/world/world_seams.h"
#include "text/dialog_queue.h"

namespace hw {

inline constexpr const char* kConsoleHistoryFile = "console.txt";

void run_game_end(world& w) {
  Game& game = w.game();
  Anim_Uninit(game);
  Dialog_Uninit(game);
  Flag_Uninit(game);
  seams::Encounter_Uninit(game);
  Input_Uninit(game);
  Demo_Uninit(game);
  seams::Shop_Uninit(game);
  std::error_code ignored;
  // The error code overload does not throw on a file system error, so a missing or locked history
  // file cannot stop the steps below.
  std::filesystem::remove(kConsoleHistoryFile, ignored);
  Save_DeleteCheckpoint(game);
  release_bridged_keys(game);
  // Last, after the modules that might still use sound.
  release_music_streams(game);
}

}  // namespace hw
