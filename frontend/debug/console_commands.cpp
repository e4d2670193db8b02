// The commands the developer console offers: the demo operations, which nothing else starts,
// starting a fight or a shop, going to a room by name and restarting.
#include <array>

#include "battle/encounter/encounter_start.h"
#include "core/demo/demo.h"
#include "core/game.h"
#include "frontend/debug/obj_debug.h"
#include "overworld/shop/shop_travel.h"
#include "text/game_scripts.h"

namespace hw {

namespace {

using P = ScriptParam;

// Throws std::bad_variant_access when the argument holds no double, so use it only for a parameter
// registered as P::number.
double number_arg(CommandArgs a, std::size_t i) { return std::get<double>(a[i]); }

// A command that needs nothing but the game. The bool that `run` returns is dropped when the
// console calls it.
struct NoArgumentCommand {
  const char* name;
  bool (*run)(Game&);
};

// The size is written out: a row too many does not compile, but one too few leaves a last entry
// with null pointers, so change the 12 with the rows. The last row is a lambda because
// room_restart has to be given a bool result to fit `run`.
constexpr std::array<NoArgumentCommand, 12> kNoArgumentCommands = {{
    {"Demo_Init", Demo_Init},
    {"Demo_Uninit", Demo_Uninit},
    {"Demo_ClearInput", Demo_ClearInput},
    {"Demo_StartRecording", Demo_StartRecording},
    {"Demo_PauseRecording", Demo_PauseRecording},
    {"Demo_ResumeRecording", Demo_ResumeRecording},
    {"Demo_StopRecording", Demo_StopRecording},
    {"Demo_StartPlaying", Demo_StartPlaying},
    {"Demo_PausePlaying", Demo_PausePlaying},
    {"Demo_ResumePlaying", Demo_ResumePlaying},
    {"Demo_StopPlaying", Demo_StopPlaying},
    {"room_restart", [](Game& g) { return g.room_restart(), true; }},
}};

}  // namespace

// Each table row's function pointer is copied into its lambda, so the registered command does not
// depend on the loop variable.
void register_console_commands(Game& game) {
  for (const NoArgumentCommand& c : kNoArgumentCommands)
    register_game_script(game, c.name, {}, [run = c.run](Game& g, CommandArgs) { run(g); });
  // The cast drops any fraction: 3.7 becomes input 3.
  register_game_script(game, "Demo_AddInput", {P::number},
                       [](Game& g, CommandArgs a) { Demo_AddInput(g, static_cast<int>(number_arg(a, 0))); });
  register_game_script(game, "Demo_RemoveInput", {P::number},
                       [](Game& g, CommandArgs a) { Demo_RemoveInput(g, static_cast<int>(number_arg(a, 0))); });
  register_game_script(game, "Encounter_Start", {P::number}, [](Game& g, CommandArgs a) { Encounter_Start(g, number_arg(a, 0)); });
  register_game_script(game, "Shop_Start", {P::number}, [](Game& g, CommandArgs a) { Shop_Start(g, number_arg(a, 0)); });
  // An unknown name gives a negative room, and the command then does nothing.
  register_game_script(game, "room_goto", {P::string}, [](Game& g, CommandArgs a) {
    const rt::RoomId room = g.room_find(std::get<std::string>(a[0]));
    if (room >= 0) g.room_goto(room);
  });
  register_game_script(game, "game_restart", {}, [](Game& g, CommandArgs) { g.game_restart(); });
}

}  // namespace hw
