// A slot's save as one commit: states a crash can leave, limits on what is read, damaged files
// kept aside.
#include <filesystem>
#include <string>

#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/save/ini_mirror.h"
#include "core/save/player_save.h"
#include "core/save/slot_commit.h"
#include "flags/game_fixture.h"
#include "runtime/files/files.h"

using namespace hw;
namespace files = rt::files;
namespace fs = std::filesystem;

namespace {

// Builds the states a crash can leave in slot 1. Each helper works on the real files in the
// working directory, so a test first stages a save, may then add a commit record, and finally
// loads or recovers to see which of the two saves wins.
struct SaveCommit : test::GameFixture {
  // Saves gold `gold` and leaves the files it wrote staged under temporary names instead, as a
  // save that a crash stopped before its renames: the slot itself keeps the files it had.
  void stage_save(int gold) {
    // Gold 1 and the name "old" mark the earlier save, so a test can tell from the loaded gold
    // which save it got.
    Player_SetGold(game, 1);
    Player_SetName(game, "old");
    ASSERT_TRUE(Player_Save(game, 1));
    const std::string old_static = *files::read_file("flag/1/static"), old_mirror = *files::read_file("file1.ini"),
                      old_info = *files::read_file("flag/1/info");
    Player_SetGold(game, gold);
    Player_SetName(game, "staged");
    ASSERT_TRUE(Player_Save(game, 1));
    // The new files move to temporary names and the old contents go back under the final names. No
    // record is written here; that is left to write_record or to the test.
    for (auto [path, old] : {std::pair{"flag/1/static", old_static}, {"file1.ini", old_mirror}, {"flag/1/info", old_info}}) {
      fs::rename(path, std::string(path) + ".tmp77-1");
      ASSERT_TRUE(files::write_file(path, old));
    }
  }
  void write_record() {
    // Each line pairs a file of the slot with the suffix of its temporary. The record is what
    // makes the staged save count: with it a load finishes the renames, without it the temporaries
    // are thrown away.
    ASSERT_TRUE(files::write_file(slot_commit_record_path(game, 1), "static .tmp77-1\nmirror .tmp77-1\ninfo .tmp77-1\n"));
  }
  int load_gold() {
    // Flag_Init resets the flags first, so the gold returned comes from the files and not from the
    // save just staged in memory.
    Flag_Init(game);
    EXPECT_TRUE(Player_Load(game, 1));
    return static_cast<int>(Player_GetGold(game));
  }
  // Counts temporaries and commit records anywhere below the working directory; 0 means recovery
  // has tidied up fully.
  static int leftovers() {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator("."))
      n += files::is_temporary_name(e.path().filename().string()) || e.path().filename() == "commit";
    return n;
  }
};

TEST_F(SaveCommit, a_record_with_half_its_renames_done_is_finished_by_the_next_load) {
  stage_save(2);
  write_record();
  fs::rename("flag/1/static.tmp77-1", "flag/1/static");  // the crash came after the first rename
  // The static temporary is already gone, so recovery must take that entry as done and still
  // rename the mirror and the info file.
  EXPECT_EQ(load_gold(), 2);
  EXPECT_EQ(Player_GetName(game), "staged");
  EXPECT_EQ(Flag_Get(game, FLAG_TYPE::INFO, FLAG_INFO::NAME), rt::Value(std::string("staged")));
  EXPECT_EQ(leftovers(), 0);
}

TEST_F(SaveCommit, temporaries_without_a_record_are_removed_and_the_old_save_stands) {
  stage_save(2);
  ASSERT_TRUE(files::write_line("flag/settings.tmp12-3", "{}"));  // a settings write cut short
  // The sweep also covers the flag folder itself, where the settings temporary belongs to no slot.
  recover_all_slots(game);
  EXPECT_EQ(leftovers(), 0);
  EXPECT_EQ(load_gold(), 1);
}

TEST_F(SaveCommit, a_damaged_record_is_never_acted_on) {
  stage_save(2);
  // These are a suffix that is really a path, an unknown file name, an empty record and a last
  // line cut short. The last one starts with a valid line, so a single bad line must void the
  // whole record.
  for (const char* record : {"static ../../evil\n", "passwd .tmp77-1\n", "", "static .tmp77-1\nhalf"}) {
    ASSERT_TRUE(files::write_file(slot_commit_record_path(game, 1), record));
    int logged = files::logged_problem_count();
    EXPECT_EQ(load_gold(), 1) << record;
    EXPECT_GT(files::logged_problem_count(), logged) << record;
    EXPECT_EQ(leftovers(), 0) << record;
    // The load has removed the temporaries, so the next record needs a newly staged save.
    stage_save(2);
  }
}

TEST_F(SaveCommit, a_save_leaves_only_the_slots_files) {
  ASSERT_TRUE(Player_Save(game, 1));
  // The second save has to replace files that already exist, the first had to create them.
  ASSERT_TRUE(Player_Save(game, 1));
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(".")) names.push_back(e.path().string());
  // Directory iteration has no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"./file1.ini", "./flag", "./flag/1", "./flag/1/info", "./flag/1/static"}));
}

// Files no save of the game comes near: each is refused at once, with a log line, and the game
// goes on with what it had.
TEST_F(SaveCommit, outside_files_beyond_the_limits_are_refused_with_a_log_line_and_the_values_kept) {
  // Nine nested arrays inside the outer object: tiny in bytes, so only a limit on depth can refuse
  // it.
  const std::string deep = std::string(9, '[') + std::string(9, ']');
  std::string big_json = "{";
  for (int i = 0; big_json.size() < 2'000'000; ++i) big_json += "\"" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // The trailing comma becomes the closing brace, which leaves valid JSON that is refused for its
  // size alone.
  big_json.back() = '}';
  const std::pair<const char*, std::string> cases[] = {
      {"2 MB of [", std::string(2'000'000, '[')},
      {"2 MB of {", std::string(2'000'000, '{')},
      {"2 MB of valid JSON", big_json},
      {"a small file nested deep", "{\"1\":" + deep + "}"},
  };
  ASSERT_TRUE(files::directory_create("flag"));
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME, 0.5);
  for (const auto& [what, text] : cases) {
    ASSERT_TRUE(files::write_line("flag/settings", text));
    int logged = files::logged_problem_count();
    EXPECT_FALSE(Flag_Load(game, FLAG_TYPE::SETTINGS)) << what;
    EXPECT_GT(files::logged_problem_count(), logged) << what;
    EXPECT_EQ(Flag_GetNumber(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::VOLUME), 0.5) << what;
    // The refused file was kept aside under this name; removing it gives each case the same start.
    fs::remove("flag/settings.damaged");
  }
  ASSERT_TRUE(files::write_file("file1.ini", "[static]\nname=\"" + std::string(2'000'000, 'x') + "\"\n"));
  Player_SetName(game, "kept");
  Flag_SetSaveSlot(game, 1);
  ini_Load(game);
  EXPECT_EQ(Player_GetName(game), "kept");
}

TEST_F(SaveCommit, a_damaged_file_is_kept_aside_once_before_a_save_replaces_it) {
  ASSERT_TRUE(Player_Save(game, 1));
  const std::string damaged_mirror = "[static]\nhp=\"lots\"\ngold=nan\n";
  ASSERT_TRUE(files::write_file("file1.ini", damaged_mirror));
  // The outer brace is missing, so the whole info line is unreadable, yet Player_Load still
  // succeeds from the other files.
  ASSERT_TRUE(files::write_line("flag/1/info", R"({"0":"Player","2":{"number":"inf"})"));
  ASSERT_TRUE(Player_Load(game, 1));
  EXPECT_EQ(files::read_file("file1.ini.damaged"), damaged_mirror);
  EXPECT_TRUE(files::file_exists("flag/1/info.damaged"));
  ASSERT_TRUE(Player_Save(game, 1));
  EXPECT_EQ(files::read_file("file1.ini.damaged"), damaged_mirror);
  // Damage with different text shows that a later bad file does not overwrite the copy already
  // kept.
  ASSERT_TRUE(files::write_file("file1.ini", "[static]\ngold=\"again\"\n"));
  ASSERT_TRUE(Player_Load(game, 1));
  ASSERT_TRUE(Player_Save(game, 1));
  EXPECT_EQ(files::read_file("file1.ini.damaged"), damaged_mirror) << "one copy, the first";
  ASSERT_TRUE(Player_Load(game, 1));  // a sound file keeps nothing aside
}

}  // namespace
