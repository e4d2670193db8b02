#pragma once
// The whole game on the headless back end, brought to the title menu, with its keys and a reading
// of its typers: texts without the menu's prefix, glyph colours.
#include <string>
#include <vector>

#include "frontend/title/menu.h"
#include "world/world_fixture.h"

namespace test {

namespace keys {
inline constexpr int kEnter = 13, kShift = 16, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
}

struct MenuGame : WorldGame {
  // Boots, waits until the world has left its first room, and enters the title menu.
  void open_menu(const std::function<void(hw::Game&)>& before_start = {});
  // Enters the title menu again (a fresh menu object).
  void reenter_menu();
  hw::menu& menu() { return *game->first<hw::menu>(); }
  void key(int code) { press({code}); }

  // The typer's text without the menu's prefix; "" when it is gone.
  std::string text_of(rt::InstanceId typer);
  // The top-left colour of each glyph of the typer.
  std::vector<int> glyph_colours(rt::InstanceId typer);
  // The colour the typer shows as a whole: its override when one is on, else its first glyph's.
  int colour_of(rt::InstanceId typer);
  // Types a name on the naming screen by walking the grid to each glyph.
  void type_name(std::string_view name);
};

// Writes a whole save slot (INI mirror, static and info files) as a save point does.
void save_slot(hw::Game& game, int slot, const std::string& name, double lv, double time, const std::string& room);

}  // namespace test
