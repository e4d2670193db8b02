// The cursors of the title menu and the naming screen, key by key, as pure tables.
#include <gtest/gtest.h>

#include <array>

#include "frontend/title/main_menu_moves.h"
#include "frontend/title/naming_moves.h"

namespace {

using hw::MenuKey;
using hw::NamingAction;
using hw::NamingCommand;
using hw::NamingCursor;

// Expected targets: a glyph number, or one of the commands.
constexpr int Q = -1, B = -2, D = -3;

NamingCursor glyph(int n) { return {.on_commands = false, .letter = n}; }

// Folds a cursor into one int, so that a single table can hold both kinds of target. Glyph numbers
// start at 0 and the commands are negative, so the two can't collide: glyph 12 gives 12, the
// command row on Backspace gives -2. The remembered glyph is dropped while the cursor is on the
// command row.
int target_of(const NamingCursor& c) {
  if (!c.on_commands) return c.letter;
  constexpr std::array<int, 3> kCodes = {Q, B, D};
  // The command's value is the index, so the codes must stand in the order of NamingCommand.
  return kCodes[static_cast<std::size_t>(c.command)];
}

// Laid out like the grid: one line per row of glyphs.
constexpr std::array<int, 62> kUpFrom = {
    Q,  Q,  B,  B,  B,  D,  D,   // A-G
    0,  1,  2,  3,  4,  5,  6,   // H-N
    7,  8,  9,  10, 11, 12, 13,  // O-U
    14, 15, 16, 17, 18,          // V-Z
    21, 22, 23, 24, 25, 19, 20,  // a-g
    26, 27, 28, 29, 30, 31, 32,  // h-n
    33, 34, 35, 36, 37, 38, 39,  // o-u
    40, 41, 42, 43, 44,          // v-z
    47, 48, 49, 50, 51, 45, 46,  // 1-7
    52, 53, 54,                  // 8-0
};

// Entry n is where Down leads from glyph n. The rows V-Z and v-z have five glyphs, so the last two
// columns jump over them: T (19) goes to f (31). Below the digits 1-7 there are just three glyphs,
// so 4 (55) already reaches Backspace and 5 to 7 reach Done. This is not the inverse of kUpFrom,
// so the two tables have to be changed separately.
constexpr std::array<int, 62> kDownFrom = {
    7,  8,  9,  10, 11, 12, 13,  // A-G
    14, 15, 16, 17, 18, 19, 20,  // H-N
    21, 22, 23, 24, 25, 31, 32,  // O-U
    26, 27, 28, 29, 30,          // V-Z
    33, 34, 35, 36, 37, 38, 39,  // a-g
    40, 41, 42, 43, 44, 45, 46,  // h-n
    47, 48, 49, 50, 51, 57, 58,  // o-u
    52, 53, 54, 55, 56,          // v-z
    59, 60, 61, B,  D,  D,  D,   // 1-7
    Q,  Q,  B,                   // 8-0
};

TEST(NamingCursor, up_and_down_from_every_glyph) {
  for (int n = 0; n < hw::kNamingGlyphCount; ++n) {
    SCOPED_TRACE(std::string("glyph ") + hw::kNamingGlyphs[static_cast<std::size_t>(n)]);
    const hw::NamingStep up = hw::step_naming(glyph(n), MenuKey::Up);
    const hw::NamingStep down = hw::step_naming(glyph(n), MenuKey::Down);
    EXPECT_EQ(target_of(up.cursor), kUpFrom[static_cast<std::size_t>(n)]);
    EXPECT_EQ(target_of(down.cursor), kDownFrom[static_cast<std::size_t>(n)]);
    // target_of hides the glyph on the command row, so the letter needs a check of its own.
    for (const hw::NamingStep& s : {up, down})
      if (s.cursor.on_commands) {
        EXPECT_EQ(s.cursor.letter, n) << "the command row keeps the glyph";
      }
    EXPECT_EQ(up.action, NamingAction::None);
  }
}

TEST(NamingCursor, every_key_on_the_command_row) {
  struct Case {
    NamingCommand from;
    MenuKey key;
    int to;
    NamingAction action;
  };
  // Left from Quit and Right from Done stay put: the row doesn't wrap. Cancel asks for an erase
  // here too and leaves the chosen command as it was.
  constexpr Case kCases[] = {
      {NamingCommand::Quit, MenuKey::Up, 59, NamingAction::None},
      {NamingCommand::Backspace, MenuKey::Up, 61, NamingAction::None},
      {NamingCommand::Done, MenuKey::Up, 57, NamingAction::None},
      {NamingCommand::Quit, MenuKey::Down, 0, NamingAction::None},
      {NamingCommand::Backspace, MenuKey::Down, 2, NamingAction::None},
      {NamingCommand::Done, MenuKey::Down, 5, NamingAction::None},
      {NamingCommand::Quit, MenuKey::Right, B, NamingAction::None},
      {NamingCommand::Backspace, MenuKey::Right, D, NamingAction::None},
      {NamingCommand::Done, MenuKey::Right, D, NamingAction::None},
      {NamingCommand::Quit, MenuKey::Left, Q, NamingAction::None},
      {NamingCommand::Backspace, MenuKey::Left, Q, NamingAction::None},
      {NamingCommand::Done, MenuKey::Left, B, NamingAction::None},
      {NamingCommand::Quit, MenuKey::Confirm, Q, NamingAction::Quit},
      {NamingCommand::Backspace, MenuKey::Confirm, B, NamingAction::Erase},
      {NamingCommand::Done, MenuKey::Confirm, D, NamingAction::Done},
      {NamingCommand::Quit, MenuKey::Cancel, Q, NamingAction::Erase},
      {NamingCommand::Done, MenuKey::Cancel, D, NamingAction::Erase},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "command " << int(c.from) << " key " << int(c.key));
    // Glyph 33 is none of the expected targets, so a cursor that went back to its remembered glyph
    // would fail: Up from Quit must land on 59 and Down on 0.
    const hw::NamingStep step = hw::step_naming({.on_commands = true, .letter = 33, .command = c.from}, c.key);
    EXPECT_EQ(target_of(step.cursor), c.to);
    EXPECT_EQ(step.action, c.action);
  }
}

TEST(NamingCursor, left_and_right_run_through_the_rows_and_stop_at_the_ends) {
  // Left and Right treat the glyphs as one line: G (6) and H (7) are neighbours across a row's
  // end, while 0 and 61 have nothing beyond them.
  EXPECT_EQ(hw::step_naming(glyph(6), MenuKey::Right).cursor, glyph(7));
  EXPECT_EQ(hw::step_naming(glyph(7), MenuKey::Left).cursor, glyph(6));
  EXPECT_EQ(hw::step_naming(glyph(61), MenuKey::Right).cursor, glyph(61));
  EXPECT_EQ(hw::step_naming(glyph(0), MenuKey::Left).cursor, glyph(0));
  EXPECT_EQ(hw::step_naming(glyph(12), MenuKey::Confirm).action, NamingAction::Append);
  EXPECT_EQ(hw::step_naming(glyph(12), MenuKey::Cancel).action, NamingAction::Erase);
}

TEST(MainMenuCursor, grid_with_saves_and_column_on_a_first_start) {
  using L = hw::MenuLayout;
  struct Case {
    L layout;
    int from;
    // Indexed by the same k as kKeys, so both must keep the order left, right, up, down.
    std::array<int, 4> left_right_up_down;
  };
  // With saves, 0 and 1 are the top row, 2 and 3 the second, and 4 sits alone below; from 4, Left
  // gives 2 and Right gives 3. On a first start the items are one column, where Left and Right
  // change nothing.
  constexpr Case kCases[] = {
      {L::Saves, 0, {0, 1, 0, 2}},  {L::Saves, 1, {0, 1, 1, 3}},      {L::Saves, 2, {2, 3, 0, 4}},
      {L::Saves, 3, {2, 3, 1, 4}},  {L::Saves, 4, {2, 3, 2, 4}},      {L::FirstStart, 0, {0, 0, 0, 1}},
      {L::FirstStart, 1, {1, 1, 0, 2}}, {L::FirstStart, 2, {2, 2, 1, 2}},
  };
  constexpr std::array<MenuKey, 4> kKeys = {MenuKey::Left, MenuKey::Right, MenuKey::Up, MenuKey::Down};
  for (const Case& c : kCases)
    for (std::size_t k = 0; k < kKeys.size(); ++k)
      EXPECT_EQ(hw::move_main_choice(c.layout, c.from, kKeys[k]), c.left_right_up_down[k])
          << "layout " << int(c.layout) << " from " << c.from << " key " << k;
}

}  // namespace
