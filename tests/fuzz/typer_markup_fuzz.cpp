// Feeds arbitrary bytes to a typer of the bare game as markup, with every game command
// registered: the first bytes script the keys of each frame, the rest is the text. Nothing may
// crash, hang or read out of bounds. The game restarts after each input, so what one text made
// is gone before the next.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "runtime/backend/headless.h"
#include "text/text_typer.h"
#include "text/typer_services.h"

namespace {

constexpr int kFrames = 8;

hw::TyperKeys keys_now;

hw::Game& fuzz_game() {
  static hw::Game* game = [] {
    rt::HeadlessBackends parts = rt::make_headless_backends();
    auto* g = new hw::Game(std::move(parts.backends), hw::Boot::Bare);
    g->start();
    g->state<hw::TyperServices>().read_keys = [] { return keys_now; };
    return g;
  }();
  return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hw::Game& game = fuzz_game();
  std::size_t script = size < kFrames ? size : kFrames;
  auto* typer = game.create<hw::text_typer>(100, 50);
  typer->set_text(std::string(reinterpret_cast<const char*>(data + script), size - script));
  for (int f = 0; f < kFrames; ++f) {
    std::uint8_t k = f < static_cast<int>(script) ? data[f] : 0;
    keys_now = {.confirm = (k & 1) != 0, .cancel = (k & 2) != 0, .left = (k & 4) != 0, .right = (k & 8) != 0};
    game.step();
  }
  game.game_restart();
  game.step();
  return 0;
}
