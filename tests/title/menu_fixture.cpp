/*
 * Brings a whole game to its title menu by running frames, and reads the menu back through its
 * typers. open_menu comes first, as it boots the game and waits out the first room; reenter_menu
 * can then be repeated whenever a test has changed the saves. The readers look the typer up by id
 * at each call, so one that is gone gives an empty result or -1 instead of a crash.
 */
#include "title/menu_fixture.h"

#include "core/flags/flag_store.h"
#include "core/save/player_save.h"
#include "support/whole_game_script.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace test {

void MenuGame::open_menu(const std::function<void(hw::Game&)>& before_start) {
  boot_and_settle(before_start);
  frames(31);  // the world leaves its first room after 30 frames
  reenter_menu();
}

void MenuGame::reenter_menu() {
  game->room_goto(game->room_find("room_menu"));
  frames(2);  // the room changes at the end of the first; the typers lay out in the second
  ASSERT_EQ(room(), "room_menu");
}

std::string MenuGame::text_of(rt::InstanceId typer) {
  auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
  if (!t) return "";
  std::string text = t->text();
  const std::string prefix = hw::kMenuPrefix;
  // Taken off at the front only; a typer without the prefix keeps its text as it is.
  if (text.starts_with(prefix)) text.erase(0, prefix.size());
  return text;
}

std::vector<int> MenuGame::glyph_colours(rt::InstanceId typer) {
  std::vector<int> out;
  auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
  if (!t) return out;
  for (rt::InstanceId id : t->glyphs())
    if (auto* g = dynamic_cast<hw::text_single*>(game->find(id))) out.push_back(g->glyph.look.color_text[0]);
  return out;
}

int MenuGame::colour_of(rt::InstanceId typer) {
  auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
  if (!t) return -1;
  // The override goes first, because the glyphs may still hold the colour they were laid out with.
  if (t->override_color_text_enabled) return t->override_color_text[0];
  std::vector<int> colours = glyph_colours(typer);
  return colours.empty() ? -1 : colours.front();
}

void MenuGame::type_name(std::string_view name) {
  type_on_naming_grid(*game, name, [this](int code) { key(code); });
}

void save_slot(hw::Game& game, int slot, const std::string& name, double lv, double time, const std::string& room) {
  using namespace hw;
  // Saving goes through the running game's static flags, which keep these values afterwards; a
  // test that needs other live values must set them after this call.
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME, name);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::LV, lv);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::TIME, time);
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::ROOM, room);
  ASSERT_TRUE(Player_Save(game, slot));
}

}  // namespace test
