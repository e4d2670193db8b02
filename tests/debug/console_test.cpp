// The developer console runs only registered scripts with arguments of their kinds, and keeps
// every line it was given in its history file.
#include <fstream>
#include <string>
#include <vector>

#include "frontend/debug/developer_console.h"
#include "frontend/debug/obj_debug.h"
#include "text/game_scripts.h"
#include "debug/debug_rig.h"

namespace {

using test::DebugGame;

TEST_F(DebugGame, console_runs_registered_commands_with_checked_arguments) {
  std::vector<std::string> ran;
  // The script logs its second argument, so the log shows both that it ran and that quotes were
  // removed from "two words".
  hw::register_game_script(*game, "test_echo", {hw::ScriptParam::number, hw::ScriptParam::string},
                           [&](hw::Game&, hw::CommandArgs a) { ran.push_back(std::get<std::string>(a[1])); });
  hw::DeveloperConsole* console = hw::debug_console(*game);
  ASSERT_NE(console, nullptr);
  struct Case {
    const char* line;
    bool runs;
  };
  // The refused lines fail for different reasons: an unregistered name, a word where a number
  // belongs, one argument too many, an unclosed quote, a number in place of a name, and an empty
  // line.
  for (Case c : {Case{"test_echo 1 word", true}, Case{"test_echo 2 \"two words\"", true}, Case{"test_nothing 1 a", false},
                 Case{"test_echo word 1", false}, Case{"test_echo 1 a extra", false}, Case{"test_echo 1 \"open", false},
                 Case{"0 1 a", false}, Case{"", false}})
    EXPECT_EQ(console->run(*game, c.line), c.runs) << c.line;
  EXPECT_EQ(ran, (std::vector<std::string>{"word", "two words"}));

  std::ifstream history(hw::kConsoleHistoryName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(history, line);) lines.push_back(line);
  // Eight cases give eight lines: refused commands and the empty line are kept too. An exact count
  // also means that no earlier history may be left in the file.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "test_echo 2 \"two words\"");
}

TEST_F(DebugGame, console_goes_to_a_room_by_name) {
  ASSERT_TRUE(hw::debug_console(*game)->run(*game, "room_goto room_warning"));
  // The room change takes effect in the following frame, not inside run().
  frames(1);
  EXPECT_EQ(room(), "room_warning");
}

TEST_F(DebugGame, a_line_typed_in_the_window_runs_in_the_next_step) {
  hw::DeveloperConsole* console = hw::debug_console(*game);
  console->type("room_goto room_warning");
  // Typing just hands the line over; it reaches the history when a later step runs it.
  EXPECT_TRUE(console->history().empty());
  frames(2);
  ASSERT_EQ(console->history().size(), 1u);
  EXPECT_EQ(room(), "room_warning");
}

TEST_F(DebugGame, console_exists_exactly_while_debug_mode_is_on) {
  EXPECT_NE(hw::debug_console(*game), nullptr);
  // The rig's setup has already switched debug mode on, so this press switches it off.
  press({rt::key::Insert});
  EXPECT_EQ(hw::debug_console(*game), nullptr);
}

}  // namespace
