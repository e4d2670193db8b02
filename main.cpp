/*
 * Builds the window, the game and its debug window, steps the game until it ends, and reports any
 * standard exception thrown on the way as a fatal error.
 */
#include <exception>

#include "core/game.h"
#include "core/world/world.h"
#include "frontend/debug/debug_window.h"
#include "runtime/backend/window_backends.h"
#include "runtime/fatal_error.h"

int main() {
  try {
    rt::WindowBackends parts = rt::make_window_backends(hw::kGameCaption);
    // Only the backends are moved out of parts; its platform and renderer are still needed for the
    // debug window.
    hw::Game game(std::move(parts.backends));
    hw::DebugWindow debug_window(game, *parts.platform, *parts.renderer);
    game.start();
    while (!game.game_ended()) game.step();
  } catch (const std::exception& e) {
    rt::fatal_error(e.what());
  }
  return 0;
}
