#pragma once
// The names the naming screen answers: one table per language, each row a group of lower-case
// names with the confirmation's title and, for a few, an effect. A name in no group gets the
// language's default title.
#include <span>
#include <string>
#include <string_view>

namespace hw {

enum class NameEffect {
  None,
  RefuseYes,  // Yes cannot be chosen; in debug mode the title is empty and Yes allowed
  HardMode,   // `global.mode` becomes hard at once, whatever the answer
  EchoName,   // the title is the name as typed
};

struct NameGroup {
  std::span<const std::string_view> keys;
  std::string_view title;
  NameEffect effect = NameEffect::None;
};

struct NameTable {
  std::string_view default_title;
  std::span<const NameGroup> groups;
};

const NameTable& english_names();
const NameTable& chinese_names();

struct NameVerdict {
  std::string title;  // typer markup
  bool valid = true;  // Yes may be chosen
  bool hard_mode = false;
};

NameVerdict judge_name(const NameTable& table, std::string_view name, bool debug);

// The name with its ASCII capitals made small, as the tables and the restart name are keyed.
std::string lower_case_name(std::string_view name);

}  // namespace hw
