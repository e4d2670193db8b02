// The main menu over save-slot fixtures: no saves, a whole slot, and slots only partly there.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

// Red is in the lowest byte: 65535 is 255 + 255 * 256, full red and green without blue, hence
// yellow.
constexpr int kWhite = 16777215, kYellow = 65535, kGrey = 8421504;

struct MainMenu : MenuGame {
  // Takes the path from the game itself, so that a test doesn't depend on how the info files are
  // named.
  std::string info_path(int slot) { return hw::Flag_GetSavePath(*game, hw::FLAG_TYPE::INFO, slot); }
};

TEST_F(MainMenu, first_start_shows_key_help_and_three_items_in_a_column) {
  open_menu();
  EXPECT_EQ(menu()._mode, 0);
  EXPECT_TRUE(text_of(menu()._inst_instruction).find("--- Keys ---") != std::string::npos);
  EXPECT_EQ(text_of(menu()._inst_begin), "{font 0}Begin Game");
  // Continue isn't merely grey on a first start: its instance doesn't exist.
  EXPECT_EQ(game->find(menu()._inst_continue), nullptr);
  // A lambda, because the colours have to be read afresh after the keys have moved the choice.
  auto colours = [&] {
    return std::vector<int>{colour_of(menu()._inst_begin), colour_of(menu()._inst_settings),
                            colour_of(menu()._inst_credits)};
  };
  EXPECT_EQ(colours(), (std::vector<int>{kYellow, kWhite, kWhite}));
  key(keys::kRight);
  key(keys::kLeft);
  EXPECT_EQ(menu()._choice, 0) << "no columns to move between";
  key(keys::kDown);
  key(keys::kDown);
  // The third Down starts from the last item, 2, and must leave it chosen.
  key(keys::kDown);
  EXPECT_EQ(colours(), (std::vector<int>{kWhite, kWhite, kYellow})) << "no wrap past Credits";
  key(keys::kEnter);
  frames(1);
  EXPECT_EQ(room(), "room_credits");
}

TEST_F(MainMenu, a_whole_slot_shows_its_summary_and_continues_into_its_room) {
  open_menu();
  save_slot(*game, 0, "Velk", 4, 125, "room_credits");
  // Makes the running game's level differ from the saved one. "LV 4" can then come only from the
  // slot's info, and the 4 at the end only from a real load over the 99.
  hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::LV, 99.0);  // play went on after the save
  reenter_menu();
  EXPECT_EQ(menu()._mode, 1);
  EXPECT_EQ(text_of(menu()._inst_name), "Velk");
  EXPECT_EQ(text_of(menu()._inst_lv), "LV 4");
  EXPECT_EQ(text_of(menu()._inst_time), "2:05");
  EXPECT_EQ(text_of(menu()._inst_room), "{font 1}Credits");
  EXPECT_EQ(colour_of(menu()._inst_continue), kYellow);
  EXPECT_EQ(colour_of(menu()._inst_reset), kWhite);
  key(keys::kEnter);
  frames(1);
  EXPECT_EQ(room(), "room_credits");
  EXPECT_EQ(hw::Flag_GetNumber(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::LV), 4) << "the slot was loaded";
}

TEST_F(MainMenu, a_stored_room_that_is_no_room_or_the_first_room_continues_in_the_lobby) {
  open_menu();
  // Enter picks Continue, which a fresh menu has chosen. Each round ends in the lobby, so the menu
  // has to be entered again for the next one.
  for (const char* stored : {"room_init", "room_nowhere", ""}) {
    SCOPED_TRACE(stored);
    save_slot(*game, 0, "Velk", 4, 125, stored);
    reenter_menu();
    key(keys::kEnter);
    frames(1);
    EXPECT_EQ(room(), "room_lobby");
  }
}

TEST_F(MainMenu, continue_is_grey_exactly_when_part_of_the_slot_is_missing) {
  open_menu();
  struct Case {
    const char* missing;
    std::function<void()> remove;
  };
  // The first case removes nothing and serves as the control; each of the others takes one part
  // from a complete slot. The lambdas run later, once save_slot has written the files.
  const Case kCases[] = {
      {"nothing", [] {}},
      {"the info file", [&] { std::filesystem::remove(info_path(0)); }},
      {"the INI mirror", [&] { std::filesystem::remove(hw::ini_GetPath(0)); }},
      {"the flag folder", [&] { std::filesystem::remove_all("flag/0"); }},
  };
  save_slot(*game, 1, "Other", 1, 0, "room_lobby");  // keeps the menu in its saves layout
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.missing);
    // Written anew in each round, so that the part removed in the round before is back and no more
    // than one is missing.
    save_slot(*game, 0, "Velk", 4, 125, "room_credits");
    c.remove();
    reenter_menu();
    ASSERT_EQ(menu()._mode, 1);
    key(keys::kRight);  // Continue is grey only while not chosen
    const bool whole = std::string(c.missing) == "nothing";
    EXPECT_EQ(colour_of(menu()._inst_continue), whole ? kWhite : kGrey);
    // Colour and effect are checked apart: back on Continue, Enter must leave the menu for the
    // whole slot and stay in it for the others.
    key(keys::kLeft);
    key(keys::kEnter);
    frames(1);
    EXPECT_EQ(room(), whole ? "room_credits" : "room_menu") << "Continue acts exactly when it is white";
  }
}

TEST_F(MainMenu, an_empty_current_slot_shows_empty_and_reset_works_only_in_player_slots) {
  open_menu();
  save_slot(*game, 3, "Velk", 4, 125, "room_lobby");
  // The current slot has no save while slot 3 has one, which keeps the menu in the layout with
  // Continue and Reset.
  hw::Flag_SetSaveSlot(*game, 5);
  reenter_menu();
  EXPECT_EQ(text_of(menu()._inst_name), "{font 0}EMPTY") << "slot 3's info is not shown for slot 5";
  EXPECT_EQ(text_of(menu()._inst_lv), "LV 0");
  EXPECT_EQ(text_of(menu()._inst_time), "0:00");
  // The chosen colour wins over grey, so yellow doesn't mean that Continue works: Enter stays in
  // room_menu.
  EXPECT_EQ(colour_of(menu()._inst_continue), kYellow);
  key(keys::kEnter);
  EXPECT_EQ(room(), "room_menu");

  hw::Flag_SetSaveSlot(*game, 10);
  reenter_menu();
  // Continue is the chosen item here, so Reset shows whether it can be used.
  EXPECT_EQ(colour_of(menu()._inst_reset), kGrey);
  key(keys::kRight);
  key(keys::kEnter);
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::MAIN) << "no Reset outside the player slots";

  hw::Flag_SetSaveSlot(*game, 3);
  reenter_menu();
  key(keys::kRight);
  key(keys::kEnter);
  EXPECT_EQ(menu()._menu, hw::MENU_STATE::NAMING);
  EXPECT_EQ(menu()._naming_name, "Velk") << "Reset starts from the slot's name";
}

TEST_F(MainMenu, save_options_is_below_settings_and_credits) {
  open_menu();
  save_slot(*game, 0, "Velk", 4, 125, "room_lobby");
  reenter_menu();
  // From 0, Right leads to 1, then Down to 3 and to 4. The later Up gives 2, not the 3 that the
  // cursor came from.
  for (int k : {keys::kRight, keys::kDown, keys::kDown}) key(k);
  EXPECT_EQ(menu()._choice, 4);
  EXPECT_EQ(colour_of(menu()._inst_save_options), kYellow);
  key(keys::kUp);
  EXPECT_EQ(menu()._choice, 2);
  key(keys::kDown);
  key(keys::kEnter);
  frames(1);
  EXPECT_EQ(room(), "room_save_options");
}

TEST_F(MainMenu, caption_names_the_menu_every_frame) {
  open_menu();
  // A foreign caption goes in first, so the check passes only if the menu sets its own again in
  // the next frame, not just when it is created.
  renderer.window_set_caption("other");
  frames(1);
  EXPECT_EQ(renderer.window_caption(), "HarrowickEngine - Menu");
}

}  // namespace
}  // namespace test
