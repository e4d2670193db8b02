/*
 * Drives the game by key presses from the boot screens through a new game and a fight back to the
 * selection, checking each stage with gtest assertions. run() calls the stages in a fixed order,
 * since each starts where the one before left the player. Waits have frame or press limits.
 * screen() records the room of each stop while frame_done() records the rooms as they are entered,
 * and the last stage compares the two lists.
 */
#include "support/whole_game_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "frontend/games/game_entries.h"
#include "frontend/games/obj_game_selection.h"
#include "frontend/title/menu.h"
#include "frontend/title/naming_moves.h"
#include "overworld/characters/char_player.h"
#include "runtime/files/ini_file.h"
#include "runtime/input/key_codes.h"

namespace test {

namespace key = rt::key;

namespace {

constexpr double kGamesDoorX = 240;
// The program's first room holds only the world, which draws nothing there.
constexpr std::string_view kFirstRoom = "room_init";

}  // namespace

void type_on_naming_grid(hw::Game& game, std::string_view name, const std::function<void(int key)>& press) {
  auto letter = [&game] { return game.first<hw::menu>()->_choice_naming_letter; };
  for (char c : name) {
    // The character must be in kNamingGlyphs: the loops walk to its index, and a missing one would
    // give -1.
    const int target = static_cast<int>(hw::kNamingGlyphs.find(c));
    while (letter() < target) press(key::Right);
    while (letter() > target) press(key::Left);
    press(key::Enter);
  }
}

void WholeGameScript::frame_done() {
  const std::string now = room_now();
  // Only a change of room adds an entry, so a room entered again later is listed again.
  if (rooms_.empty() || rooms_.back() != now) rooms_.push_back(now);
}

void WholeGameScript::screen(Screen s) {
  rooms_shown_.push_back(room_now());
  on_screen(++step_, s);
}

void WholeGameScript::run() {
  for (auto part : {&WholeGameScript::boot_screens, &WholeGameScript::new_game, &WholeGameScript::lobby_to_the_fight,
                    &WholeGameScript::the_fight, &WholeGameScript::back_to_the_selection,
                    &WholeGameScript::every_room_had_a_screen}) {
    (this->*part)();
    // A failed ASSERT leaves only its own part; without this check the next part would run from
    // the wrong screen.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

void WholeGameScript::boot_screens() {
  ASSERT_TRUE(until_room("room_logo", 60)) << "no pad: no controller screen";
  frames(2);
  screen(Screen::logo);
  ASSERT_TRUE(until_room("room_warning", 20, [this] { press(key::Enter); }));
  frames(2);
  screen(Screen::warning);
  // Up to 300 presses of two frames each, so 600 frames at most.
  ASSERT_TRUE(until_room("room_menu", 300, [this] { press(key::Enter); }));
  frames(2);
  screen(Screen::title_menu);
}

void WholeGameScript::new_game() {
  hw::menu& menu = *game().first<hw::menu>();
  press(key::Enter);  // Begin Game
  ASSERT_EQ(menu._menu, hw::MENU_STATE::NAMING);
  screen(Screen::naming);
  // Typing ends among the letters, so Up is pressed until _choice_naming leaves 0, then Right
  // until Done.
  type_on_naming_grid(game(), "Orin", [this](int k) { press(k); });
  while (menu._choice_naming == 0) press(key::Up);
  while (menu._choice_naming_command < int(hw::NamingCommand::Done)) press(key::Right);
  press(key::Enter);
  ASSERT_EQ(menu._menu, hw::MENU_STATE::CONFIRM);
  screen(Screen::confirm);
  press(key::Right);
  press(key::Enter);  // Yes
  // After a failed ASSERT, reach() simply returns to its caller; the wrapper makes this part stop
  // too.
  ASSERT_NO_FATAL_FAILURE(reach("room_lobby", 300, 30, Screen::lobby));
}

void WholeGameScript::lobby_to_the_fight() {
  ASSERT_NO_FATAL_FAILURE(walk_to_the_selection(Screen::selection));
  EXPECT_FALSE(nimbra_entry_shows_the_medal());
  screen(Screen::selection_without_medal);
  press(key::Z);
  ASSERT_NO_FATAL_FAILURE(reach("room_logo_emberlay", 120, 2, Screen::title_card));

  // These two keys leave debug and no-death mode on. No-death mode lasts only while debug mode is
  // on.
  press(key::Insert);
  press(key::Home);
  EXPECT_TRUE(game().global.debug);
  EXPECT_TRUE(game().global.undead);
  screen(Screen::debug_on);
}

void WholeGameScript::the_fight() {
  press(key::Z);  // the title card
  ASSERT_TRUE(until_room("room_battle", 300)) << room_now();
  // The wait ends at the first of menu, turn or bubble. Running out of 600 frames is no failure
  // here; the menu assertion below decides.
  for (int n = 0; n < 600 && !in(hw::BATTLE_STATE::MENU) && !in(hw::BATTLE_STATE::TURN) && !bubble_up(); ++n) frames(1);
  screen(Screen::fight_start);
  frames_reading([this] { return in(hw::BATTLE_STATE::MENU); });  // turn 0 ends by its last bubble
  ASSERT_TRUE(in(hw::BATTLE_STATE::MENU));
  screen(Screen::fight_menu);
  ASSERT_TRUE(play_nimbra_to_her_end(*this)) << room_now();
  frames(2);
  screen(Screen::nimbra_end);

  // The medal must be on disk as well as in memory. The key is "3" under "passed", and the default
  // 0 makes a missing entry fail.
  rt::IniFile ini;
  ASSERT_TRUE(ini.load("file0.ini"));
  EXPECT_EQ(ini.get_number("passed", std::to_string(kNimbraMedal), 0), 1);
  EXPECT_TRUE(game().global.passed[kNimbraMedal]);
}

void WholeGameScript::back_to_the_selection() {
  press(key::Z);
  ASSERT_NO_FATAL_FAILURE(reach("room_lobby", 300, 30, Screen::lobby_again));
  ASSERT_NO_FATAL_FAILURE(walk_to_the_selection(Screen::selection_again));
  EXPECT_TRUE(nimbra_entry_shows_the_medal());
  screen(Screen::selection_with_medal);
  press(key::X);  // Quit
  ASSERT_NO_FATAL_FAILURE(reach("room_lobby", 120, 2, Screen::lobby_after_quit));
}

void WholeGameScript::reach(const std::string& room, int limit, int settle, Screen s) {
  ASSERT_TRUE(until_room(room, limit)) << room_now();
  frames(settle);
  screen(s);
}

// From wherever the lobby put the player: across to the games door, then up through it.
void WholeGameScript::walk_to_the_selection(Screen s) {
  hw::char_player* player = hw::find_char_player(game());
  ASSERT_NE(player, nullptr);
  const bool right = player->x < kGamesDoorX;
  const int across = right ? key::Right : key::Left;
  hold(across);
  // The direction is fixed before walking, so the loop stops at or past the door: from x 100 the
  // player goes right until x is at least 240.
  for (int n = 0; n < 300 && (right ? player->x < kGamesDoorX : player->x > kGamesDoorX); ++n) frames(1);
  release(across);
  frames(1);
  hold(key::Up);
  // The result is kept so that Up is released even when the wait fails. The message below reads
  // `player` only on failure, not after the change of room.
  const bool through = until_room("room_games", 400);
  release(key::Up);
  frames(1);
  ASSERT_TRUE(through) << "the player stopped at " << player->x << ", " << player->y;
  frames(30);
  screen(s);
}

// Browses to the Nimbra entry; whether its title shows the medal.
bool WholeGameScript::nimbra_entry_shows_the_medal() {
  // The walk goes right only, so the choice must not start past kNimbraEntry.
  auto& selection = *game().first<hw::obj_game_selection>();
  while (selection.choice < kNimbraEntry) press(key::Right);
  frames(16);
  return hw::GameSelectionGetInfo(game(), kNimbraEntry).title.find("[spr_medal]") != std::string::npos;
}

void WholeGameScript::every_room_had_a_screen() {
  for (const std::string& room : rooms_) {
    if (room == kFirstRoom) continue;
    // EXPECT rather than ASSERT, so one run names every room that lacks a screen.
    EXPECT_NE(std::find(rooms_shown_.begin(), rooms_shown_.end(), room), rooms_shown_.end())
        << room << " was entered but never shown";
  }
}

}  // namespace test
