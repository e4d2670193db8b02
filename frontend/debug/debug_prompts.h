#pragma once
// The debug keys' prompts: a caption and a default, answered or cancelled. A cancelled prompt
// gives nothing back and its key does nothing. Headless runs (and tests) queue their answers;
// an empty queue cancels. The window's modal asks the player instead when it is installed.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

class Game;

enum class PromptKind { answer, message };  // message: only closed, its answer unused

struct DebugPrompts {
  // The answers the next prompts get, in order; std::nullopt cancels one.
  std::deque<std::optional<std::string>> scripted;
  // A window's own modal prompt; while unset the scripted answers serve.
  std::function<std::optional<std::string>(PromptKind kind, std::string_view caption, std::string_view default_text)>
      modal;
  std::vector<std::string> captions_asked;  // every caption shown, in order, for the record

  std::optional<std::string> ask_text(std::string_view caption, std::string_view default_text);
  // A whole number or a number with a fraction; text that reads as no number counts as cancelled.
  std::optional<double> ask_number(std::string_view caption, double default_value);
  void message(std::string_view text);

 private:
  std::optional<std::string> ask(PromptKind kind, std::string_view caption, std::string_view default_text);
};

}  // namespace hw
