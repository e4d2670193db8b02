// The naming screen into a new game: the confirmation's zoom, the white fade into the lobby and
// what a new game changes and keeps; and the name that restarts the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/flags/flag_store.h"
#include "core/view/fader.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

// Gives the whole file as one string, or "" when it can't be opened.
std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct NewGame : MenuGame {
  // Presses Up until the cursor is on the command row, and nothing if it is there already. From
  // glyph 33 the road is 26, 21, 14, 7, 0 and then Quit. The naming screen must be open, since the
  // loop waits for its cursor to move.
  void to_commands() {
    while (menu()._choice_naming == 0) key(keys::kUp);
  }
  // Walks the row by the order of the NamingCommand values, so at most one of the two loops
  // presses a key, whichever side the cursor starts on.
  void choose_command(hw::NamingCommand c) {
    to_commands();
    while (menu()._choice_naming_command < int(c)) key(keys::kRight);
    while (menu()._choice_naming_command > int(c)) key(keys::kLeft);
  }
  void done() {
    choose_command(hw::NamingCommand::Done);
    key(keys::kEnter);
  }
};

TEST_F(NewGame, typing_keeps_six_glyphs_and_cancel_and_backspace_take_the_last) {
  open_menu();
  key(keys::kEnter);
  type_name("Velkarz");
  EXPECT_EQ(menu()._naming_name, "Velkar") << "a seventh glyph is ignored";
  // Shift is the Cancel key: it takes a glyph while the cursor is still on the grid, where the
  // Backspace command needs a walk to the command row first.
  key(keys::kShift);
  EXPECT_EQ(menu()._naming_name, "Velka");
  choose_command(hw::NamingCommand::Backspace);
  key(keys::kEnter);
  EXPECT_EQ(menu()._naming_name, "Velk");
  choose_command(hw::NamingCommand::Quit);
  key(keys::kEnter);
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::MAIN);
  EXPECT_EQ(game->find(menu()._inst_naming_letters), nullptr) << "the naming typers are gone";
  key(keys::kEnter);
  EXPECT_EQ(menu()._naming_name, "Velk") << "the name survives Quit";
}

TEST_F(NewGame, naming_highlight_marks_the_glyph_or_the_command) {
  open_menu();
  key(keys::kEnter);
  key(keys::kRight);
  std::vector<int> letters = glyph_colours(menu()._inst_naming_letters);
  // Stops the test on a wrong count, since letters[1] is read next.
  ASSERT_EQ(letters.size(), 62u);
  EXPECT_EQ(letters[1], 65535);
  EXPECT_EQ(std::count(letters.begin(), letters.end(), 16777215), 61);
  to_commands();
  // glyph_colours returns a copy, so the colours are read again after the move. All 62 are white
  // now, although the cursor still remembers its glyph.
  letters = glyph_colours(menu()._inst_naming_letters);
  EXPECT_EQ(std::count(letters.begin(), letters.end(), 16777215), 62);
  // The cursor went up from glyph 1, which leads to Quit.
  EXPECT_EQ(colour_of(menu()._inst_naming_quit), 65535);
  EXPECT_EQ(colour_of(menu()._inst_naming_done), 16777215);
}

TEST_F(NewGame, the_name_zooms_to_the_middle_over_270_frames) {
  open_menu();
  key(keys::kEnter);
  type_name("Velk");
  choose_command(hw::NamingCommand::Done);
  // Holding for exactly one counted frame fixes where the zoom starts, so that the frames below
  // can be counted from Done.
  hold(keys::kEnter);
  frames(1);  // Done
  release(keys::kEnter);
  EXPECT_EQ(menu()._confirm_name_x, 280);
  frames(269);
  // One frame before the end the name must be close to 200 but not there; frame 270 then has to
  // land on 200 exactly.
  EXPECT_LT(menu()._confirm_name_x, 201);
  EXPECT_GT(menu()._confirm_name_x, 200);
  frames(1);
  EXPECT_EQ(menu()._confirm_name_x, 200);
  EXPECT_EQ(menu()._confirm_name_y, 230);
  EXPECT_EQ(menu()._confirm_name_scale, 7);
  EXPECT_LE(std::abs(menu()._confirm_name_offset_x), 1);
}

TEST_F(NewGame, yes_fades_white_into_the_lobby_after_240_frames_and_keeps_the_slot) {
  open_menu();
  save_slot(*game, 2, "Velk", 9, 700, "room_credits");
  game->global.passed[3] = true;
  // A leftover of the old game that the new one must drop, while passed above must survive.
  hw::Flag_Set(*game, hw::FLAG_TYPE::DYNAMIC, 5, 1.0);
  // Read before the new game starts, to show at the end that the slot's file is untouched.
  const std::string ini_before = file_text("file2.ini");
  reenter_menu();
  key(keys::kRight);
  key(keys::kEnter);  // Reset: the slot's name
  // Takes the k from the filled-in "Velk", so the new game's name, "Vel", can be told from the
  // saved one.
  key(keys::kShift);
  done();
  // The confirmation opens on No, so Yes is one step to the right.
  key(keys::kRight);
  hold(keys::kEnter);
  frames(1);  // Yes
  release(keys::kEnter);
  ASSERT_EQ(menu()._menu, hw::MENU_STATE::NEW_GAME);
  // The same fader is followed through the room change: it turns from white to black and clears in
  // the lobby, so the pointer stays in use below.
  auto* veil = game->first<hw::fader>();
  ASSERT_NE(veil, nullptr);
  EXPECT_EQ(veil->color, 16777215);
  frames(239);
  EXPECT_EQ(room(), "room_menu");
  EXPECT_GT(veil->alpha, 0.9);
  frames(1);
  EXPECT_EQ(room(), "room_lobby") << "240 frames after Yes";

  using namespace hw;
  // The flags now split: the static ones hold the new game, while the info ones still describe the
  // saved slot.
  EXPECT_EQ(Flag_Get(*game, FLAG_TYPE::STATIC, FLAG_STATIC::NAME), rt::Value(std::string("Vel")));
  EXPECT_EQ(Flag_GetNumber(*game, FLAG_TYPE::STATIC, FLAG_STATIC::LV), 1) << "the new-game values";
  EXPECT_FALSE(Flag_Has(*game, FLAG_TYPE::DYNAMIC, 5));
  EXPECT_EQ(Flag_GetSaveSlot(*game), 2);
  EXPECT_EQ(Flag_Get(*game, FLAG_TYPE::INFO, FLAG_INFO::NAME), rt::Value(std::string("Velk")));
  EXPECT_TRUE(game->global.passed[3]);
  EXPECT_EQ(file_text("file2.ini"), ini_before) << "nothing is saved";
  EXPECT_EQ(veil->color, 0);
  frames(20);
  EXPECT_EQ(veil->alpha, 0) << "the lobby fades in from black";
}

TEST_F(NewGame, no_returns_to_the_main_menu_when_saves_exist) {
  open_menu();
  save_slot(*game, 0, "Velk", 1, 0, "room_lobby");
  reenter_menu();
  key(keys::kRight);
  key(keys::kEnter);
  done();
  // With saves, No leads to the main menu; on a first start it leads back to the naming screen.
  key(keys::kEnter);  // No
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::MAIN);
  EXPECT_EQ(menu()._choice, 1) << "the main menu's choice survives the trip";
}

TEST_F(NewGame, the_restart_name_restarts_the_game_as_it_is_typed_or_filled_in) {
  open_menu();
  key(keys::kEnter);
  // Five of the six glyphs do nothing; the sixth restarts the game without Done being pressed.
  type_name("bhwcv");
  EXPECT_EQ(room(), "room_menu");
  type_name("d");
  EXPECT_EQ(room(), "room_init");
  EXPECT_EQ(count("menu"), 0);

  // The restart put the game back in its first room, which has to be waited out again as in
  // open_menu.
  frames(31);
  // In capitals this time, so the match must ignore case. Reset fills the name in whole, and that
  // alone has to trigger the restart.
  save_slot(*game, 0, "BHWCVD", 1, 0, "room_lobby");
  reenter_menu();
  key(keys::kRight);
  key(keys::kEnter);  // Reset
  EXPECT_EQ(room(), "room_init");
}

}  // namespace
}  // namespace test
