/*
 * Sends text, number and message prompts through one function, which asks the installed modal or
 * else takes the next scripted answer.
 */
#include "frontend/debug/debug_prompts.h"

#include "text/markup_value.h"
#include "frontend/debug/number_text.h"

namespace hw {

std::optional<std::string> DebugPrompts::ask_text(std::string_view caption, std::string_view default_text) {
  return ask(PromptKind::answer, caption, default_text);
}

std::optional<std::string> DebugPrompts::ask(PromptKind kind, std::string_view caption, std::string_view default_text) {
  // Recorded before any answer is sought, so cancelled prompts and messages are listed too.
  captions_asked.emplace_back(caption);
  if (modal) return modal(kind, caption, default_text);
  if (scripted.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(scripted.front());
  scripted.pop_front();
  return answer;
}

std::optional<double> DebugPrompts::ask_number(std::string_view caption, double default_value) {
  std::optional<std::string> answer = ask_text(caption, number_text(default_value));
  if (!answer) return std::nullopt;
  return parse_markup_number(*answer);
}

// Without a modal this also uses up one scripted answer, so a queue needs an entry for each
// message.
void DebugPrompts::message(std::string_view text) { ask(PromptKind::message, text, ""); }

}  // namespace hw
