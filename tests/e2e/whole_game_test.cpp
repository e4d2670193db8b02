// The whole game played by keys from its first frame, fixed seed: the boot screens, a new game,
// the lobby, the game selection, the Nimbra fight to its medal, and back to the selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/battle.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/obj_game_selection.h"
#include "frontend/title/naming_moves.h"
#include "overworld/characters/char_player.h"
#include "runtime/files/ini_file.h"
#include "runtime/input/key_codes.h"
#include "support/fight_driver.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

constexpr int kNimbraEntry = 2, kNimbraMedal = 3;
constexpr double kGamesDoorX = 240;

struct WholeGame : MenuGame, FightDriver {
  hw::Game& game() override { return *MenuGame::game; }
  void frames(int n) override { MenuGame::frames(n); }
  void press(int key) override { MenuGame::press({key}); }

  // Frames, with `each` run before every one, until the room is `target`, at most `limit`.
  bool until_room(const std::string& target, int limit, const std::function<void()>& each = {}) {
    for (int n = 0; n < limit && room() != target; ++n) {
      if (each) each();
      else frames(1);
    }
    return room() == target;
  }
  // From wherever the lobby put the player: across to the games door, then up through it.
  void walk_to_the_games_door() {
    hw::char_player* player = hw::find_char_player(game());
    ASSERT_NE(player, nullptr);
    const bool right = player->x < kGamesDoorX;
    const int across = right ? rt::key::Right : rt::key::Left;
    hold(across);
    for (int n = 0; n < 300 && (right ? player->x < kGamesDoorX : player->x > kGamesDoorX); ++n) frames(1);
    release(across);
    frames(1);
    hold(rt::key::Up);
    const bool through = until_room("room_games", 400);
    release(rt::key::Up);
    frames(1);
    ASSERT_TRUE(through) << "the player stopped at " << player->x << ", " << player->y;
  }
  hw::obj_game_selection& selection() { return *game().first<hw::obj_game_selection>(); }
  // Browses to the Nimbra entry; whether its title shows the medal.
  bool nimbra_entry_shows_the_medal() {
    while (selection().choice < kNimbraEntry) key(keys::kRight);
    frames(16);
    return hw::GameSelectionGetInfo(game(), kNimbraEntry).title.find("[spr_medal]") != std::string::npos;
  }
};

TEST_F(WholeGame, from_the_first_frame_to_the_nimbra_medal_and_back_to_the_selection) {
  boot_and_settle([](hw::Game& g) { g.random().set_seed(48); });
  ASSERT_TRUE(until_room("room_logo", 60)) << "no pad: no controller screen";
  ASSERT_TRUE(until_room("room_warning", 20, [this] { key(rt::key::Enter); }));
  ASSERT_TRUE(until_room("room_menu", 300, [this] { key(rt::key::Enter); }));
  frames(2);

  key(rt::key::Enter);  // Begin Game
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::NAMING);
  type_name("Orin");
  while (menu()._choice_naming == 0) key(keys::kUp);
  while (menu()._choice_naming_command < int(hw::NamingCommand::Done)) key(keys::kRight);
  key(rt::key::Enter);
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::CONFIRM);
  key(keys::kRight);
  key(rt::key::Enter);  // Yes
  ASSERT_TRUE(until_room("room_lobby", 300));
  frames(30);

  walk_to_the_games_door();
  EXPECT_FALSE(nimbra_entry_shows_the_medal());
  key(rt::key::Z);
  ASSERT_TRUE(until_room("room_logo_emberlay", 120));

  key(rt::key::Insert);
  key(rt::key::Home);
  EXPECT_TRUE(game().global.debug);
  EXPECT_TRUE(game().global.undead);
  key(rt::key::Z);  // the title card
  ASSERT_TRUE(until_room("room_battle", 300)) << room();
  for (int n = 0; n < 600 && !in(hw::BATTLE_STATE::MENU) && !in(hw::BATTLE_STATE::TURN) && !bubble_up(); ++n) frames(1);
  ASSERT_TRUE(play_nimbra_to_her_end(*this)) << room();

  rt::IniFile ini;
  ASSERT_TRUE(ini.load("file0.ini"));
  EXPECT_EQ(ini.get_number("passed", std::to_string(kNimbraMedal), 0), 1);
  EXPECT_TRUE(game().global.passed[kNimbraMedal]);
  key(rt::key::Z);
  ASSERT_TRUE(until_room("room_lobby", 300));
  frames(30);

  walk_to_the_games_door();
  EXPECT_TRUE(nimbra_entry_shows_the_medal());
  key(rt::key::X);  // Quit
  ASSERT_TRUE(until_room("room_lobby", 120));
}

}  // namespace
}  // namespace test
