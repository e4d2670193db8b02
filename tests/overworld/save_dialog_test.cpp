// The save dialog headless: browsing, the previews, saving and its failure, leaving without a
// save, waiting behind the dialog box and outside text in a slot's name.
#include <filesystem>
#include <string>

#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/save/slot_files.h"
#include "runtime/draw/colour.h"
#include "overworld/menus/ui_save.h"
#include "overworld/overworld_rig.h"
#include "text/dialog_queue.h"
#include "text/markup_escape.h"
#include "text/text_typer.h"

namespace {

using namespace rt::key;

// The tests open the save dialog on a chosen slot, press keys, and check its state, the text of
// its typers and what was drawn. Browsing changes the game's current slot at once, so the dialog
// remembers the slot it opened on and gives it back unless a save succeeded. The flag store is
// shared by the helpers, the player functions and the dialog, which makes the order of writes
// matter: what a test wants saved must be set after any helper that fills a slot.
struct SaveDialog : test::OverworldGame {
  hw::char_player* player = nullptr;

  SaveDialog() {
    // Done here so that every test starts in the test room with a named player.
    enter();
    player = make_player(200, 200);
    hw::Player_SetName(*game, "Ardo");
  }
  hw::ui_save* dialog() { return game->first<hw::ui_save>(); }
  // Opens the dialog with `slot` current; it shows from its first step on.
  hw::ui_save& open(int slot = 0) {
    // Set before the dialog is created, because it opens on the slot that is current then.
    hw::Flag_SetSaveSlot(*game, slot);
    game->create<hw::ui_save>();
    frames(1);
    return *dialog();
  }
  // The typer's text without the dialog's prefix; "" when it is gone.
  std::string text(rt::InstanceId typer) {
    // A typer that is gone gives null, and the cast keeps it null.
    auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
    if (!t) return "";
    std::string s = t->text();
    // Only the leading prefix goes; a colour or font tag after it stays, so tests can compare
    // those too.
    if (s.starts_with(hw::kMenuFontPrefix)) s.erase(0, std::string(hw::kMenuFontPrefix).size());
    return s;
  }
  // In the order name, level, time, room, which the tests index into.
  std::vector<std::string> summary() {
    hw::ui_save& d = *dialog();
    return {text(d._inst_name), text(d._inst_lv), text(d._inst_time), text(d._inst_room)};
  }
  int slot() { return hw::Flag_GetSaveSlot(*game); }
  // The text drawn last frame with these letters, or null.
  const rt::RecordedText* drawn(std::string_view letters) {
    // The pointer leads into the renderer's own list, so use it before running more frames. With
    // equal texts the first one drawn is returned.
    for (const rt::RecordedText& t : renderer.texts)
      if (t.text == letters) return &t;
    return nullptr;
  }
  // Writes a slot with this name, level and play time, stored in the test room.
  void save_slot(int slot, const std::string& name, double lv, double time) {
    // Remembered and put back at the end, so filling a slot does not change where the next dialog
    // opens.
    const int current = this->slot();
    // Overwrites the live name, level and time as well, and they stay that way after the save.
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::NAME, name);
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::LV, lv);
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::TIME, time);
    // A failure leaves only this helper, not the test that called it, and skips putting the slot
    // back.
    ASSERT_TRUE(hw::Player_Save(*game, slot));
    hw::Flag_SetSaveSlot(*game, current);
  }
};

TEST_F(SaveDialog, inputs_move_the_heart_and_browse_the_slots_first_match_taking_the_frame) {
  hw::ui_save& d = open(0);
  EXPECT_FALSE(player->_moveable_save);
  ASSERT_NE(drawn("Slot"), nullptr);
  EXPECT_EQ(drawn("Slot")->colours[0], rt::c_white);
  ASSERT_NE(drawn("<     >"), nullptr);
  EXPECT_EQ(drawn("<     >")->angle, 90) << "the arrows point up and down";
  EXPECT_NE(drawn("0/9"), nullptr);
  struct Step {
    int key;
    int choice, slot;
    bool switch_sound;
  };
  // Up at slot 0, Left on Save, Right on Return and Down at slot 9 are the ends: there nothing
  // moves and no sound plays. Elsewhere a step changes either the choice or the slot and plays one
  // sound.
  const Step steps[] = {
      {Up, 0, 0, false},   {Left, 0, 0, false}, {Right, 1, 0, true}, {Right, 1, 0, false}, {Left, 0, 0, true},
      {Down, 0, 1, true},  {Up, 0, 0, true},    {Down, 0, 1, true},  {Down, 0, 2, true},   {Down, 0, 3, true},
      {Down, 0, 4, true},  {Down, 0, 5, true},  {Down, 0, 6, true},  {Down, 0, 7, true},   {Down, 0, 8, true},
      {Down, 0, 9, true},  {Down, 0, 9, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.key) + " to slot " + std::to_string(s.slot));
    const std::size_t before = sounds().size();
    press({s.key});
    EXPECT_EQ(d._choice, s.choice);
    EXPECT_EQ(d._slot, s.slot);
    EXPECT_EQ(slot(), s.slot) << "browsing makes the shown slot current";
    EXPECT_EQ(sounds().size(), before + (s.switch_sound ? 1 : 0));
    // The last sound is looked at only when this step should have played one; otherwise it belongs
    // to an earlier step.
    if (s.switch_sound) {
      EXPECT_EQ(sounds().back(), "snd_menu_switch");
    }
  }
  // Left on Save changes nothing and still takes the frame: the confirm beside it is not handled.
  press({Left, Z});
  EXPECT_EQ(d._state, hw::SAVE_STATE::CHOOSING);
  EXPECT_FALSE(hw::Save_SlotExists(*game, 9));
  // Right moves to Return and uses up the frame, so the confirm pressed with it does not close the
  // dialog; the separate one below does.
  press({Right, Z});
  EXPECT_EQ(d._choice, hw::SAVE_CHOICE::RETURN);
  EXPECT_EQ(count("ui_save"), 1);
  press({Z});
  EXPECT_EQ(count("ui_save"), 0) << "Return closes";
  // Slot 9 was current until the close, but nothing was saved there.
  EXPECT_EQ(slot(), 0) << "and gives the slot of the opening back";
  EXPECT_TRUE(player->_moveable_save);
}

TEST_F(SaveDialog, the_preview_shows_the_slot_under_the_cursor_and_an_empty_one_as_empty) {
  // 125 seconds show as 2:05, since 125 = 2 * 60 + 5.
  save_slot(1, "Velk", 7, 125);
  hw::ui_save& d = open(1);
  EXPECT_EQ(summary(), (std::vector<std::string>{"Velk", "LV 7", "2:05", "{room_name_missing}"}))
      << "the test room has no display name";
  EXPECT_EQ(text(d._inst_save), "{font 1}Overwrite");
  EXPECT_EQ(text(d._inst_return), "{font 1}Return");
  press({Down});
  EXPECT_EQ(summary(), (std::vector<std::string>{"{font 1}EMPTY", "LV 0", "0:00", "--"})) << "nothing of slot 1 is left";
  EXPECT_EQ(text(d._inst_save), "{font 1}Save");
  game->global.language = 1;
  // The language change alone does not touch the typers already made; this event writes their
  // texts anew.
  game->user_event(d, 0);
  EXPECT_EQ(text(d._inst_name), "{font 0}空");
  EXPECT_EQ(text(d._inst_save), "{font 0}保存");
  EXPECT_EQ(text(d._inst_return), "{font 0}返回");
  // Back on the filled slot 1, where the button has to say overwrite, now in the new language.
  press({Up});
  EXPECT_EQ(text(d._inst_save), "{font 0}覆盖");
}

TEST_F(SaveDialog, saving_writes_the_shown_slot_and_shows_the_yellow_summary_under_the_result_line) {
  struct Case {
    bool occupied;
    const char* result;
  };
  for (const Case& c : {Case{false, "{color `yellow`}{font 1}File Saved."},
                        Case{true, "{color `yellow`}{font 1}File Overwrited."}}) {
    SCOPED_TRACE(c.occupied);
    // The first round already filled slot 3; writing other values makes the old content differ
    // from what is saved next.
    if (c.occupied) save_slot(3, "Old", 2, 10);
    else hw::Save_DeleteSlot(*game, 3);
    // Name and level are set after save_slot, which would otherwise leave "Old" and 2 in the live
    // data.
    hw::Player_SetName(*game, "Ardo");
    hw::Player_SetLv(*game, 4);
    // Opened on 2 and moved to 3, so the slot of the opening and the one written differ.
    hw::ui_save& d = open(2);
    press({Down});
    press({Z});
    EXPECT_EQ(d._state, hw::SAVE_STATE::SAVED);
    EXPECT_EQ(sounds().back(), "snd_save");
    EXPECT_EQ(text(d._inst_save), c.result);
    EXPECT_EQ(summary()[0], "{color `yellow`}Ardo");
    EXPECT_EQ(summary()[1], "{color `yellow`}LV 4");
    // After a save there is nothing left to choose, and either key closes the dialog.
    EXPECT_EQ(d._inst_return, rt::kNoone) << "Return is gone";
    ASSERT_NE(drawn("Slot"), nullptr);
    EXPECT_EQ(drawn("Slot")->colours[0], rt::c_yellow);
    EXPECT_EQ(drawn("3/9")->colours[0], rt::c_yellow);
    EXPECT_TRUE(hw::Save_SlotExists(*game, 3));
    press({X});
    EXPECT_EQ(count("ui_save"), 0);
    EXPECT_EQ(slot(), 3) << "the slot just written stays current";
    // The live level is changed first, so the 4 read after loading can only come from the slot.
    hw::Player_SetLv(*game, 1);
    hw::Player_Load(*game, 3);
    EXPECT_EQ(hw::Player_GetLv(*game), 4);
    EXPECT_EQ(rt::as_string(hw::Flag_Get(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ROOM)), test::kTestRoom);
  }
}

TEST_F(SaveDialog, a_write_that_fails_says_so_in_red_keeps_the_slot_as_it_was_and_gives_the_slot_back) {
  // A directory under the name of slot 4's file makes writing that file fail.
  std::filesystem::create_directory("file4.ini");
  hw::ui_save& d = open(1);
  // Three steps from slot 1 lead to slot 4.
  for (int i = 0; i < 3; ++i) press({Down});
  press({Z});
  // A failed save ends in the same state as a good one; the result line, its colour and the sound
  // tell them apart.
  EXPECT_EQ(d._state, hw::SAVE_STATE::SAVED);
  EXPECT_EQ(text(d._inst_save), "{color `red`}{font 1}Save failed.");
  EXPECT_NE(sounds().back(), "snd_save");
  EXPECT_EQ(summary()[0], "{font 1}EMPTY") << "what the slot really holds";
  // The failure must not leave half a save behind in the flag files.
  EXPECT_FALSE(std::filesystem::exists("flag/4/static"));
  game->global.language = 1;
  game->user_event(d, 0);
  EXPECT_EQ(text(d._inst_save), "{color `red`}{font 0}档案储存失败。");
  press({Z});
  // No save succeeded, so the slot of the opening comes back instead of 4.
  EXPECT_EQ(slot(), 1);
}

TEST_F(SaveDialog, leaving_without_a_save_gives_the_slot_of_the_opening_back_even_through_a_room_restart) {
  save_slot(4, "Four", 4, 4);
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart);
    open(2);
    press({Down});
    press({Down});
    ASSERT_EQ(slot(), 4);
    if (restart) {
      // The restart removes the dialog without a closing key, yet the slot must go from 4 back to
      // 2.
      game->room_restart();
      frames(1);
    } else {
      press({X});
    }
    EXPECT_EQ(count("ui_save"), 0);
    EXPECT_EQ(slot(), 2);
    EXPECT_EQ(rt::as_string(hw::Flag_Get(*game, hw::FLAG_TYPE::INFO, hw::FLAG_INFO::NAME)), "Four")
        << "the info table keeps the last slot shown";
    // The restart also takes the player away, as it was created by the test and is not placed in
    // the room.
    player = game->first<hw::char_player>() ? game->first<hw::char_player>() : make_player(200, 200);
  }
}

TEST_F(SaveDialog, behind_an_open_dialog_box_it_draws_nothing_and_ignores_input_until_the_box_closes) {
  // The box is opened before the save dialog, which then has to start out waiting.
  hw::Dialog_Add(*game, "{instant true}* Hold on.{pause}{end}");
  hw::Dialog_Start(*game);
  frames(1);
  hw::ui_save& d = open(0);
  press({Down});
  EXPECT_EQ(d._state, hw::SAVE_STATE::WAITING);
  EXPECT_EQ(d._slot, 0);
  // No typers are made while it waits, so there is no text to show through.
  EXPECT_EQ(d._inst_name, rt::kNoone);
  EXPECT_EQ(drawn("Slot"), nullptr);
  // At most 10 presses, so a box that never closes fails the check below instead of looping
  // forever.
  for (int i = 0; i < 10 && count("ui_dialog") > 0; ++i) press({Z});
  ASSERT_EQ(count("ui_dialog"), 0);
  // The dialog needs one frame without a box to start taking input.
  frames(1);
  EXPECT_EQ(d._state, hw::SAVE_STATE::CHOOSING);
  EXPECT_EQ(d._slot, 0) << "the confirms that closed the box did not reach the dialog";
  EXPECT_NE(d._inst_name, rt::kNoone);
}

TEST_F(SaveDialog, a_name_holding_markup_signs_types_literally) {
  // Eight characters that would be an end tag, a line break and an escape if read as markup.
  save_slot(0, "{end}&\\x", 1, 0);
  hw::ui_save& d = open(0);
  EXPECT_EQ(text(d._inst_name), hw::escape_markup("{end}&\\x"));
  auto* typer = dynamic_cast<hw::text_typer*>(game->find(d._inst_name));
  ASSERT_NE(typer, nullptr);
  // One glyph for each of the 8 characters; a tag that was obeyed would leave fewer.
  EXPECT_EQ(typer->glyphs().size(), std::string("{end}&\\x").size());
}

}  // namespace
