#pragma once
// The developer console's command line: a registered game script by name, then its arguments
// separated by spaces (numbers, true or false, text in double quotes or as one bare word). Only
// registered scripts run, and only with as many arguments of the kinds they take; no typed text
// is ever run as code. Every line entered goes into the history file, one a line.
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Game;

inline constexpr const char* kConsoleHistoryName = "console.txt";

class DeveloperConsole {
 public:
  explicit DeveloperConsole(std::string history_path = kConsoleHistoryName) : history_path_(std::move(history_path)) {}

  // Runs the line's script; false, with the reason in `last_error`, when it did not run.
  bool run(Game& game, std::string_view line);
  // A line typed into the console's window, run by the next step of the debug object, where game
  // code runs, rather than while the frame is being shown.
  void type(std::string line) { typed_.push_back(std::move(line)); }
  void run_typed(Game& game);
  const std::vector<std::string>& history() const { return history_; }
  const std::string& last_error() const { return last_error_; }

 private:
  void remember(std::string_view line);

  std::string history_path_;
  std::vector<std::string> history_;
  std::vector<std::string> typed_;
  std::string last_error_;
};

}  // namespace hw
