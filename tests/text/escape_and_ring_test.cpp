// Outside text never starts a command; macros that insert themselves stop.
#include <gtest/gtest.h>

#include "text/markup_escape.h"
#include "text/typer_fixture.h"

namespace {

// Joins the glyph codes in typing order. Skipped spaces and line breaks make no glyph, so expected
// strings must drop them.
std::string typed(test::EngineRig& rig) {
  std::string out;
  for (const auto& g : rig.sink.glyphs) out += test::utf8(g.code);
  return out;
}

// Between them the names hold whole commands, a line-break sign, a backslash, a closing backquote,
// a real newline and unpaired braces.
const char* const kHostileNames[] = {"{end}", "Ann{speed 99}", "a&b", "\\{pause}", "x`}{clear}", "line\nbreak", "}{"};

TEST(MarkupEscape, a_name_with_markup_joined_into_text_types_literally) {
  for (const char* name : kHostileNames) {
    test::EngineRig rig("{instant true}* Hello, " + hw::escape_markup(name) + "!");
    rig.run(1);
    std::string expected = std::string("*Hello,") + name + "!";
    std::erase(expected, '\n');
    std::erase(expected, ' ');
    EXPECT_EQ(typed(rig), expected) << name;
    EXPECT_FALSE(rig.sink.ended) << name;
    EXPECT_EQ(rig.sink.clears, 0) << name;
    // "Ann{speed 99}" would change this if its command ran.
    EXPECT_EQ(rig.engine.state.speed, 0) << name;
    EXPECT_EQ(rig.engine.state.char_y, 0) << name << " must not break the line";
  }
}

TEST(MarkupEscape, a_literal_macro_inserts_the_name_as_text) {
  for (const char* name : kHostileNames) {
    test::EngineRig rig("{instant true}{insert NAME}.");
    // define_literal() takes the raw name, so unlike the joined text above it needs no
    // escape_markup() call.
    rig.engine.macros.define_literal("NAME", name);
    rig.run(1);
    std::string expected = std::string(name) + ".";
    std::erase(expected, '\n');
    std::erase(expected, ' ');
    EXPECT_EQ(typed(rig), expected) << name;
    EXPECT_FALSE(rig.sink.ended) << name;
  }
}

TEST(MarkupEscape, escaped_name_inside_a_string_argument_stays_one_string) {
  const std::string name = "a` {end} `b";
  test::EngineRig rig("{instant true}{define `N` `" + hw::escape_markup(name) + "`}z");
  rig.run(1);
  EXPECT_FALSE(rig.sink.ended);
  EXPECT_EQ(typed(rig), "z");
  ASSERT_NE(rig.engine.macros.find("N"), nullptr);
  // Reading the argument undoes the escaping: the macro holds the original name, backquotes and
  // braces included.
  EXPECT_EQ(std::get<std::string>(*rig.engine.macros.find("N")), name);
}

TEST(MacroRing, a_macro_inserting_itself_stops_at_the_depth_limit) {
  test::EngineRig rig("{define `A` `x{insert A}`}{instant true}{insert A}done");
  rig.run(1);
  // Each level types one x before inserting the next. The insert past the limit adds nothing, and
  // the outer text still goes on to "done".
  EXPECT_EQ(typed(rig), std::string(hw::kMaxInsertDepth, 'x') + "done");
}

TEST(MacroRing, a_ring_of_two_macros_stops_too) {
  test::EngineRig rig("{define `A` `a{insert B}`}{define `B` `b{insert A}`}{instant true}{insert A}!");
  rig.run(1);
  std::string got = typed(rig);
  // Both macros share one depth count: one letter per level, alternating a and b, plus the final
  // "!".
  EXPECT_EQ(got.size(), static_cast<std::size_t>(hw::kMaxInsertDepth) + 1);
  EXPECT_TRUE(got.starts_with("abab"));
  EXPECT_TRUE(got.ends_with("!"));
}

TEST(MacroRing, a_branching_macro_is_bounded_by_the_insert_budget) {
  // Depth alone would not bound this: three inserts per level mean 3, 9, 27 and so on. A total
  // budget stops it, and as each insert types at most one x, the glyphs cannot outnumber the
  // inserts.
  test::EngineRig rig("{define `A` `{insert A}{insert A}{insert A}x`}{instant true}{insert A}");
  rig.run(1);
  EXPECT_TRUE(rig.engine.finished());
  EXPECT_LE(rig.sink.glyphs.size(), static_cast<std::size_t>(hw::kMaxInsertsPerTyper));
}

TEST(MacroRing, sequential_inserts_at_top_level_are_not_limited_by_depth) {
  std::string markup = "{instant true}{define `N` 1}";
  // Each insert ends before the next begins, so the depth never builds up.
  for (int i = 0; i < 40; ++i) markup += "{insert N}";
  test::EngineRig rig(markup);
  rig.run(1);
  EXPECT_EQ(rig.sink.glyphs.size(), 40u);
}

}  // namespace
