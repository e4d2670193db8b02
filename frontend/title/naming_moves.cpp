#include "frontend/title/naming_moves.h"

#include <array>
#include <optional>

namespace hw {

namespace {

// Up and Down in the grid: glyphs in [first, last] move by `offset`, or to the command row when
// `command` is set; every other glyph moves one row (7 glyphs). The short rows (V-Z, v-z, 8-0)
// and the empty lines between the blocks make the exceptions.
struct VerticalMove {
  int first, last;
  int offset = 0;
  std::optional<NamingCommand> command = std::nullopt;
};

using C = NamingCommand;

constexpr std::array<VerticalMove, 7> kUp = {{
    {0, 1, 0, C::Quit},
    {2, 4, 0, C::Backspace},
    {5, 6, 0, C::Done},
    {26, 30, -5},
    {31, 32, -12},
    {52, 56, -5},
    {57, 58, -12},
}};

constexpr std::array<VerticalMove, 8> kDown = {{
    {21, 25, +5},
    {19, 20, +12},
    {45, 46, +12},
    {47, 51, +5},
    {59, 60, 0, C::Quit},
    {61, 61, 0, C::Backspace},
    {55, 55, 0, C::Backspace},
    {56, 58, 0, C::Done},
}};

constexpr int kRow = 7;

// From the command row back into the grid: the glyph under Up and under Down of each command.
constexpr std::array<int, 3> kUpFromCommand = {59, 61, 57};
constexpr std::array<int, 3> kDownFromCommand = {0, 2, 5};

template <std::size_t N>
NamingCursor move_vertically(NamingCursor c, const std::array<VerticalMove, N>& moves, int default_offset) {
  for (const VerticalMove& m : moves) {
    if (c.letter < m.first || c.letter > m.last) continue;
    if (m.command) return {.on_commands = true, .letter = c.letter, .command = *m.command};
    c.letter += m.offset;
    return c;
  }
  c.letter += default_offset;
  return c;
}

NamingStep step_grid(NamingCursor c, MenuKey key) {
  switch (key) {
    case MenuKey::Right:
      if (c.letter < kNamingGlyphCount - 1) ++c.letter;
      return {c};
    case MenuKey::Left:
      if (c.letter > 0) --c.letter;
      return {c};
    case MenuKey::Up: return {move_vertically(c, kUp, -kRow)};
    case MenuKey::Down: return {move_vertically(c, kDown, +kRow)};
    case MenuKey::Confirm: return {c, NamingAction::Append};
    case MenuKey::Cancel: return {c, NamingAction::Erase};
  }
  return {c};
}

NamingStep step_commands(NamingCursor c, MenuKey key) {
  const int i = static_cast<int>(c.command);
  switch (key) {
    case MenuKey::Right:
      if (i < 2) c.command = static_cast<NamingCommand>(i + 1);
      return {c};
    case MenuKey::Left:
      if (i > 0) c.command = static_cast<NamingCommand>(i - 1);
      return {c};
    case MenuKey::Up: return {{.on_commands = false, .letter = kUpFromCommand[i], .command = c.command}};
    case MenuKey::Down: return {{.on_commands = false, .letter = kDownFromCommand[i], .command = c.command}};
    case MenuKey::Confirm: {
      constexpr std::array<NamingAction, 3> kActions = {NamingAction::Quit, NamingAction::Erase, NamingAction::Done};
      return {c, kActions[i]};
    }
    case MenuKey::Cancel: return {c, NamingAction::Erase};
  }
  return {c};
}

}  // namespace

NamingStep step_naming(NamingCursor cursor, MenuKey key) {
  return cursor.on_commands ? step_commands(cursor, key) : step_grid(cursor, key);
}

}  // namespace hw
