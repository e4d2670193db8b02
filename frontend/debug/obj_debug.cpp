/*
 * Switches debug mode with Insert and, on each step, either serves it or clears its flag, console
 * and scenery. The console lives in a slot of the game's state, which `debug_console` reads.
 */
#include "frontend/debug/obj_debug.h"

#include <memory>

#include "core/game.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "runtime/input/key_codes.h"

namespace hw {

namespace {

inline constexpr double kShieldRefill = 120;

struct ConsoleSlot {
  std::unique_ptr<DeveloperConsole> console;
};

}  // namespace

DeveloperConsole* debug_console(Game& game) { return game.state<ConsoleSlot>().console.get(); }

void obj_debug::on_step() {
  Game& game = game_of(*this);
  Global& g = game.global;
  if (game.input().key_pressed(rt::key::Insert)) g.debug = !g.debug;
  auto& slot = game.state<ConsoleSlot>();
  if (g.debug) {
    if (!slot.console) {
      register_console_commands(game);
      slot.console = std::make_unique<DeveloperConsole>();
    }
    // Typed commands run before the shield check, so a shield emptied by a command is refilled in
    // the same step.
    slot.console->run_typed(game);
    if (g.shieldval <= 0) g.shieldval = kShieldRefill;
    run_debug_keys(game);
  } else {
    g.undead = false;
    slot.console.reset();
    set_debug_scenery_visible(game, false);
  }
  // `undead` is cleared above whenever debug mode is off, so this acts only inside it: an HP of -5
  // goes back to 0.
  if (g.undead && Player_GetHp(game) <= 0) {
    Player_SetHp(game, 0);
    Player_SetKR(game, 0);
  }
}

rt::FieldRef obj_debug::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"rainbow", &rainbow}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

void register_debug(Game& game) {
  game.classes().add<obj_debug, rt::Instance>("obj_debug");
}

}  // namespace hw
