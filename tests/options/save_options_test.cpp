// The save options screen over slot fixtures in a scratch folder: which Confirms each operation
// needs, the file tree it leaves, the current slot and the message; refusals, failures and the
// ends of the arrows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "frontend/save_options/obj_save_options.h"
#include "options/options_fixture.h"
#include "text/markup_escape.h"

namespace test {
namespace {

namespace fs = std::filesystem;
namespace ROW = hw::SAVE_OPTIONS_ROW;

// Full has the INI file and the flag folder, IniOnly and FolderOnly just one of the two, Empty
// neither. make_slot writes these states and files_of lists them, so a new state needs both.
enum class Held { Full, IniOnly, FolderOnly, Empty };
// Some expectations spell these numbers out, such as "flag/5", "Save #2 to Slot 5" and "[2] --",
// and must change along with them.
constexpr int kSource = 2, kTarget = 5;

// The constructor opens the screen before a test has laid out its slots, so tests that write files
// call enter() again for a controller made after them.
struct SaveOptions : OptionsGame {
  SaveOptions() { open("room_save_options"); }
  hw::obj_save_options& options() { return screen<hw::obj_save_options>(); }
  std::string text(rt::InstanceId typer) { return text_of(typer, hw::kSaveOptionsPrefix); }

  void write(const std::string& path, const std::string& content) {
    // A bare name such as "file2.ini" has an empty parent path, which create_directories cannot
    // make, so "." stands in for it.
    fs::create_directories(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // anything reads it.
    std::ofstream(path) << content;
  }
  // A slot's files, each holding `tag` so that a copy can be told from what was there.
  void make_slot(int slot, Held held, const std::string& tag) {
    using namespace hw;
    if (held == Held::Full || held == Held::IniOnly) write(ini_GetPath(slot), "[save]\ntag=" + tag + "\n");
    if (held == Held::Full || held == Held::FolderOnly) {
      // INFO is filled in the game's live flags and saved from there. The clear keeps entries set
      // for an earlier slot out of this file.
      Flag_Clear(*game, FLAG_TYPE::INFO);
      Flag_Set(*game, FLAG_TYPE::INFO, FLAG_INFO::NAME, tag);
      ASSERT_TRUE(Flag_Save(*game, FLAG_TYPE::INFO, Flag_GetSavePath(*game, FLAG_TYPE::INFO, slot)));
      for (int type : {FLAG_TYPE::STATIC, FLAG_TYPE::DYNAMIC})
        write(Flag_GetSavePath(*game, type, slot), "{}\n");
    }
  }
  // Every file and folder of the player's slots, the INI files as "path=tag".
  std::set<std::string> tree() {
    // Paths are relative to the working directory. Only INI files carry their tag; for the flag
    // folder the names alone are compared, so a wrong content there would not show.
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(".")) {
      const std::string p = e.path().filename().string();
      if (!p.ends_with(".ini")) continue;
      std::ifstream in(e.path());
      std::string line, tag;
      while (std::getline(in, line))
        if (line.starts_with("tag=")) tag = line.substr(4);
      out.insert(p + "=" + tag);
    }
    // Iterating a folder that does not exist would throw, and an INI-only or empty layout can have
    // no flag folder.
    if (!fs::is_directory("flag")) return out;
    for (const auto& e : fs::recursive_directory_iterator("flag")) {
      const std::string p = e.path().string();
      // The settings file belongs to no slot. Folders get a trailing slash, so an emptied
      // "flag/2/" left behind still differs from one that was removed.
      if (p != "flag/settings") out.insert(e.is_directory() ? p + "/" : p);
    }
    return out;
  }
  // Chooses the row (and the target), then presses Confirm until the operation ran or `most`
  // presses were made; how many it took, 0 when it never ran.
  int confirm_until_done(int row, int most = 3) {
    // The row and target are set directly instead of with the arrows, so no cursor sound gets into
    // the log and no earlier position matters.
    options().choice = row;
    options().select = kTarget;
    options().finish = 0;  // an earlier message would pass for this one
    frames(1);
    // Operations take one press, or two with a warning; the third allowed press makes an extra
    // confirmation show up as 3. A failed operation also sets finish, so it counts as having run.
    for (int n = 1; n <= most; ++n) {
      key(keys::kEnter);
      if (options().finish > 0) return n;
    }
    return 0;
  }
};

// Mirrors the format of tree(): files_of(2, Held::IniOnly, "new") is {"file2.ini=new"}, and an
// Empty slot gives an empty set. Pass with_dynamic as false for a copied slot, which receives info
// and static but no dynamic file.
std::set<std::string> files_of(int slot, Held held, const std::string& tag, bool with_dynamic = true) {
  const std::string n = std::to_string(slot);
  std::set<std::string> out;
  if (held == Held::Full || held == Held::IniOnly) out.insert("file" + n + ".ini=" + tag);
  if (held == Held::Full || held == Held::FolderOnly) {
    out.insert("flag/" + n + "/info");
    out.insert("flag/" + n + "/static");
    if (with_dynamic) out.insert("flag/" + n + "/dynamic");
    out.insert("flag/" + n + "/");
  }
  return out;
}

// Takes `a` by value, so the caller's set stays as it was; an entry present in both sets appears
// once.
std::set<std::string> joined(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Runs 4 sources, 3 operations and 2 targets, 24 combinations in one game, so each one has to
// rebuild its files and its controller.
TEST_F(SaveOptions, every_source_operation_and_target_leaves_the_tree_the_rules_give) {
  const Held kSources[] = {Held::Full, Held::IniOnly, Held::FolderOnly, Held::Empty};
  const char* kSourceNames[] = {"full", "INI only", "folder only", "empty"};
  for (int s = 0; s < 4; ++s) {
    for (int row : {ROW::COPY, ROW::MOVE, ROW::DELETE}) {
      for (bool target_full : {false, true}) {
        SCOPED_TRACE(std::string(kSourceNames[s]) + " row " + std::to_string(row) + (target_full ? " to full" : ""));
        const Held source = kSources[s];
        // make_slot writes nothing for Empty, so files left by the previous combination would
        // otherwise make an empty slot look filled.
        fs::remove_all("flag");
        for (int slot : {kSource, kTarget}) fs::remove(hw::ini_GetPath(slot));
        make_slot(kSource, source, "new");
        const Held target = target_full ? Held::Full : Held::Empty;
        make_slot(kTarget, target, "old");
        // The current slot is the source of the operation and is set before the screen is entered
        // anew.
        hw::Flag_SetSaveSlot(*game, kSource);
        enter("room_save_options");

        const std::size_t sounds_before = sounds().size();
        const int presses = confirm_until_done(row);
        const std::set<std::string> source_files = files_of(kSource, source, "new");
        const std::set<std::string> target_files = files_of(kTarget, target, "old");
        // All three presses were made and none started an operation, hence 0; both slots must be
        // exactly as they were laid out.
        if (source == Held::Empty) {
          EXPECT_EQ(presses, 0) << "refused";
          EXPECT_EQ(sounds().back(), "snd_menu_cancel");
          EXPECT_EQ(tree(), joined(source_files, target_files));
          continue;
        }
        // The condition groups as (DELETE or target_full) ? 2 : 1. Delete warns even with an empty
        // target, while Copy and Move warn only when they would overwrite something.
        EXPECT_EQ(presses, row == ROW::DELETE || target_full ? 2 : 1);
        EXPECT_EQ(sounds().back(), "snd_save");
        if (presses == 2) {
          // sounds_before is the index of the first sound made after entering, here that of the
          // first Confirm; snd_save comes with the second.
          EXPECT_EQ(sounds()[sounds_before], "snd_menu_confirm") << "the warning armed";
        }
        // The source's files under the target's number. A folder-only source copied onto a full
        // slot 5 gives info, static and the folder but no file5.ini, so the old INI file has to
        // go.
        std::set<std::string> copied = files_of(kTarget, source, "new", false);
        copied.insert("flag/" + std::to_string(kTarget) + "/");  // made anew in any case
        const std::string n = std::to_string(kSource), t = std::to_string(kTarget);
        if (row == ROW::COPY) {
          EXPECT_EQ(tree(), joined(source_files, copied)) << "nothing of the old target is left";
          EXPECT_EQ(hw::Flag_GetSaveSlot(*game), kSource);
          EXPECT_EQ(options().result_message(), "Copied Save #" + n + " to Slot " + t + "!");
        } else if (row == ROW::MOVE) {
          EXPECT_EQ(tree(), joined({}, copied));
          // A move takes the current slot along to the target; a copy or a delete leaves it at the
          // source.
          EXPECT_EQ(hw::Flag_GetSaveSlot(*game), kTarget);
          EXPECT_EQ(options().result_message(), "Moved Save #" + n + " to Slot " + t + "!");
        } else {
          // Delete acts on the current slot and ignores the selected target, whose old files must
          // all remain.
          EXPECT_EQ(tree(), joined({}, target_files));
          EXPECT_EQ(hw::Flag_GetSaveSlot(*game), kSource);
          EXPECT_EQ(options().result_message(), "Deleted Save #" + n + "!");
        }
      }
    }
  }
}

TEST_F(SaveOptions, a_target_that_cannot_be_written_fails_aloud_and_keeps_the_source) {
  make_slot(kSource, Held::Full, "new");
  fs::create_directories(hw::ini_GetPath(kTarget));  // no file can be written where a folder stands
  hw::Flag_SetSaveSlot(*game, kSource);
  enter("room_save_options");
  const std::set<std::string> before = files_of(kSource, Held::Full, "new");
  for (int row : {ROW::COPY, ROW::MOVE}) {
    SCOPED_TRACE(row);
    fs::remove_all("flag/5");  // the failed copy's new folder: the target is free again
    // One press is enough: a folder standing at the INI path does not make the slot count as
    // taken, so no warning comes first.
    EXPECT_EQ(confirm_until_done(row), 1);
    EXPECT_EQ(sounds().back(), "snd_menu_cancel");
    EXPECT_TRUE(options()._failed) << "the message is the red one";
    const std::string verb = row == ROW::COPY ? "copy" : "move";
    EXPECT_EQ(options().result_message(), "Could not " + verb + " Save #2 to Slot 5!");
    EXPECT_EQ(hw::Flag_GetSaveSlot(*game), kSource);
    // Cuts "file2.ini=new" down to its path. Entries without "=" stay whole, because find then
    // returns npos.
    for (const std::string& f : before) EXPECT_TRUE(fs::exists(f.substr(0, f.find('='))));
  }
  fs::remove_all(hw::ini_GetPath(kTarget));
  // Any count but 0 will do, since flag/5 from the failed move is not cleared here and may bring
  // up the warning first.
  EXPECT_GT(confirm_until_done(ROW::COPY), 0);
  EXPECT_FALSE(options()._failed) << "the next success is yellow again";
}

TEST_F(SaveOptions, the_warning_survives_the_silent_ends_and_goes_with_any_move_or_cancel) {
  make_slot(kSource, Held::Full, "new");
  // Slots 0 and 9 are the ends of the target arrows; both are filled so that a move onto either
  // has something to overwrite and arms the warning.
  make_slot(0, Held::Full, "old");
  make_slot(9, Held::Full, "old");
  hw::Flag_SetSaveSlot(*game, kSource);
  enter("room_save_options");
  struct Case {
    int select, key;
  };
  for (const Case& c : {Case{9, keys::kRight}, Case{0, keys::kLeft}}) {
    SCOPED_TRACE(c.select);
    options().choice = ROW::MOVE;
    options().select = c.select;
    key(keys::kEnter);
    // An assertion, because the checks below mean nothing unless the first Confirm armed the
    // warning.
    ASSERT_TRUE(options().ok);
    EXPECT_EQ(text(options().inst_move), "{color `red`}(Are you sure? It will overwrite your old save!)");
    EXPECT_EQ(text(options().inst_move_index), "") << "the target is hidden";
    EXPECT_TRUE(sounds_of([&] { key(c.key); }).empty());
    EXPECT_TRUE(options().ok) << "the end of the arrow disarms nothing";
    key(keys::kShift);
    EXPECT_FALSE(options().ok) << "Cancel disarms";
    EXPECT_EQ(room(), "room_save_options") << "and never leaves";
  }
  options().choice = ROW::DELETE;
  key(keys::kEnter);
  EXPECT_EQ(text(options().inst_delete), "{color `red`}(Are you sure? It will delete your save forever!)");
  key(keys::kUp);
  EXPECT_FALSE(options().ok) << "moving the cursor disarms";
  EXPECT_TRUE(sounds_of([&] {
                options().choice = ROW::SLOT;
                key(keys::kEnter);
              }).empty())
      << "Confirm on the slot row does nothing";
  // Back goes to the menu without a sound. No save options screen exists after it, so options()
  // must not be called any more.
  options().choice = ROW::BACK;
  EXPECT_TRUE(sounds_of([&] { key(keys::kEnter); }).empty());
  EXPECT_EQ(room(), "room_menu");
}

TEST_F(SaveOptions, the_summary_types_the_stored_name_literally_and_shows_an_empty_slot) {
  // The name contains braces and "&", which would act as markup if they were typed unescaped.
  make_slot(kSource, Held::Full, "{end}Vel&k");
  hw::Flag_SetSaveSlot(*game, kSource);
  enter("room_save_options");
  EXPECT_EQ(text(options()._inst_name), hw::escape_markup("{end}Vel&k"));
  EXPECT_EQ(text(options()._inst_room), "[2] --") << "no room stored";
  // The screen is not entered again after the delete, so the lines below show that the live
  // summary follows the files.
  EXPECT_EQ(confirm_until_done(ROW::DELETE), 2);
  EXPECT_EQ(text(options()._inst_name), "EMPTY");
  EXPECT_EQ(text(options()._inst_lv), "LV 0");
  EXPECT_EQ(text(options()._inst_time), "0:00");
  EXPECT_EQ(text(options()._inst_room), "[2] --");
  // The cursor's yellow wins over gray while Delete is still the chosen row; gray shows once the
  // cursor has moved off it.
  EXPECT_EQ(text(options().inst_delete), "{color `yellow`}Delete");
  options().choice = ROW::SLOT;
  frames(1);
  EXPECT_EQ(text(options().inst_delete), "{color `gray`}Delete") << "nothing to delete";
  EXPECT_EQ(text(options().inst_slot), "{scale 3}{font 0}{color `yellow`}<                   >");
  // The texts follow the language within a frame, and the message of the finished delete is given
  // in the new language too.
  game->global.language = 1;
  frames(1);
  EXPECT_EQ(text(options()._inst_name), "空");
  EXPECT_EQ(options().result_message(),
            "[scale,2][font_chs]已删除[font_dialog]2[font_chs]号存档[font_dialog]![font_chs]");
}

}  // namespace
}  // namespace test
