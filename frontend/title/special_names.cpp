/*
 * Judges a typed name against one language's table. The name is folded to lower case, the first
 * group that holds it supplies the title, and the group's effect then adjusts the verdict.
 */
#include "frontend/title/special_names.h"

#include <algorithm>

#include "text/markup_escape.h"

namespace hw {

namespace {

const NameGroup* find_group(const NameTable& table, std::string_view key) {
  for (const NameGroup& g : table.groups)
    if (std::ranges::find(g.keys, key) != g.keys.end()) return &g;
  return nullptr;
}

}  // namespace

// Bytes outside A to Z pass unchanged, so multi-byte characters survive.
std::string lower_case_name(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

NameVerdict judge_name(const NameTable& table, std::string_view name, bool debug) {
  const NameGroup* group = find_group(table, lower_case_name(name));
  if (!group) return {.title = std::string(table.default_title)};
  NameVerdict v{.title = std::string(group->title)};
  switch (group->effect) {
    case NameEffect::None: break;
    case NameEffect::RefuseYes:
      if (debug) v.title.clear();
      else v.valid = false;
      break;
    case NameEffect::HardMode: v.hard_mode = true; break;
    // Uses the name as typed, not the folded key, and escapes it because titles are read as
    // markup.
    case NameEffect::EchoName: v.title = escape_markup(name); break;
  }
  return v;
}

}  // namespace hw
