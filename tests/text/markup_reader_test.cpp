// Reading one command: names, numbers, strings, macros, escapes, and "no value".
#include <gtest/gtest.h>

#include "text/markup_reader.h"

namespace {

using hw::MarkupValue;

// An args entry of std::monostate is a token that was read but has no value, so it still takes its
// place among the arguments.
struct ReadCase {
  const char* markup;
  const char* name;
  std::vector<MarkupValue> args;
  std::size_t end;  // read position afterwards
};

// The end values count bytes after C++ has resolved its own escapes: "{insert `it\\`s`}" is 16
// bytes in memory. Two spaces in a row enclose an empty token, so "{a  b}" has two arguments,
// while an escaped space joins its neighbours into one. Text between a closing backtick and the
// next separator is dropped, which is why `ab`cd reads as ab.
const ReadCase kReads[] = {
    {"{speed 3}x", "speed", {3.0}, 9},
    {"{pause}", "pause", {}, 7},
    {"{shadow true}", "shadow", {true}, 13},
    {"{voice VOICE.WENDAL}", "voice", {6.0}, 20},
    {"{sleep -2.5}", "sleep", {-2.5}, 12},
    {"{speed fast}", "speed", {std::monostate{}}, 12},
    {"{speed inf}", "speed", {std::monostate{}}, 11},
    {"{a  b}", "a", {std::monostate{}, std::monostate{}}, 6},
    {"{insert `a {b} c`}", "insert", {std::string("a {b} c")}, 18},
    {"{insert `it\\`s`}", "insert", {std::string("it`s")}, 16},
    {"{insert `ab`cd}", "insert", {std::string("ab")}, 15},
    {"{insert `5`}", "insert", {std::string("5")}, 12},
    {"{a b\\ c}", "a", {std::monostate{}}, 8},
    {"{a \\}b}", "a", {}, 5},  // an escaped brace still closes; its unfinished token is dropped
    {"{insert `\\}`}", "insert", {std::string("}")}, 13},
    {"{}", "", {}, 2},
};

TEST(MarkupReader, reads_commands_into_name_and_typed_values) {
  hw::MacroTable macros;
  for (const auto& c : kReads) {
    std::size_t pos = 0;
    auto cmd = hw::read_command(c.markup, pos, macros);
    ASSERT_TRUE(cmd) << c.markup;
    EXPECT_EQ(cmd->name, c.name) << c.markup;
    EXPECT_EQ(cmd->args, c.args) << c.markup;
    // For "{speed 3}x" this is 9, the index of x, so a caller can go on from there.
    EXPECT_EQ(pos, c.end) << c.markup;
  }
}

TEST(MarkupReader, unclosed_command_reads_to_the_end_and_gives_nothing) {
  hw::MacroTable macros;
  // A brace inside backticks doesn't close the command, and the last case ends on a backslash with
  // nothing after it to escape. The position must still stop exactly at the size.
  for (const char* m : {"{speed 3", "{insert `a}", "{", "{a\\"}) {
    std::size_t pos = 0;
    EXPECT_FALSE(hw::read_command(m, pos, macros)) << m;
    EXPECT_EQ(pos, std::string_view(m).size()) << m;
  }
}

TEST(MarkupReader, macros_shadow_numbers_and_user_macros_resolve) {
  hw::MacroTable macros;
  // Macros are looked up before a token is tried as a number, so 7 gives the string here.
  macros.define("7", std::string("seven"));
  macros.define("NAME", std::string("Ann"));
  std::size_t pos = 0;
  auto cmd = hw::read_command("{x 7 NAME false}", pos, macros);
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->args, (std::vector<MarkupValue>{std::string("seven"), std::string("Ann"), false}));
}

TEST(MarkupReader, code_points_decode_and_bad_bytes_read_as_one_replacement) {
  EXPECT_EQ(hw::code_point_at("\xE4\xBD\xA0", 0).code, U'\u4F60');
  EXPECT_EQ(hw::code_point_at("\xE4\xBD\xA0", 0).length, 3u);
  EXPECT_EQ(hw::code_point_at("\xE4\xBD", 0).code, 0xFFFDu);
  // The literal is split because a is a hex digit and would otherwise become part of the \xFF
  // escape.
  EXPECT_EQ(hw::code_point_at("\xFF" "a", 0).length, 1u);
  // Length 0 marks the end of the text, so a loop that advances by length has to stop there
  // itself.
  EXPECT_EQ(hw::code_point_at("a", 1).length, 0u);
}

TEST(MarkupValue, inserted_numbers_are_whole_without_decimals) {
  EXPECT_EQ(hw::markup_text_of(5.0), "5");
  EXPECT_EQ(hw::markup_text_of(-0.0), "0");
  EXPECT_EQ(hw::markup_text_of(2.5), "2.5");
  // 1e20 is whole but too large for a 64-bit integer, so it comes out in exponent form instead of
  // as plain digits.
  EXPECT_EQ(hw::markup_text_of(1e20), "1e+20");
}

}  // namespace
