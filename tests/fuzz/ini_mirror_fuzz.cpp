// Feeds arbitrary INI text to a save slot's mirror reader, then writes the mirror and reads it
// back twice: after one round trip (which turns every kind of "no class" into -1) the mirror
// must be stable.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/save/ini_mirror.h"
#include "runtime/backend/headless.h"
#include "runtime/files/ini_file.h"

namespace {

hw::Game& fuzz_game() {
  static std::unique_ptr<hw::Game> game = std::make_unique<hw::Game>(rt::make_headless_backends().backends, hw::Boot::Bare);
  return *game;
}

// Writes the mirror, reads it back and gives the static table it produced.
std::string round_trip(hw::Game& game) {
  rt::IniFile written;
  hw::ini_WriteTo(game, written);
  rt::IniFile reread;
  if (!reread.parse(written.text())) std::abort();
  hw::ini_LoadFrom(game, reread, "fuzz round trip");
  return hw::Flag_GetRaw(game, hw::FLAG_TYPE::STATIC);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hw::Game& game = fuzz_game();
  hw::Flag_Init(game);
  rt::IniFile ini;
  ini.parse(std::string_view(reinterpret_cast<const char*>(data), size));
  hw::ini_LoadFrom(game, ini, "fuzz");
  std::string once = round_trip(game);
  if (round_trip(game) != once) std::abort();
  return 0;
}
