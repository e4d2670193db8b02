/*
 * Checks the runtime's file layer from folders and whole files up to INI documents and binary
 * buffers. The tests that touch the disk open a ScratchDir first and then use relative paths, so
 * each starts from an empty folder. INI values go through set, save, load and get, which shows
 * that kind and exact value survive the text form. The buffer and base64 tests stay in memory.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "runtime/files/byte_buffer.h"
#include "runtime/files/files.h"
#include "runtime/files/ini_file.h"
#include "support/headless_runtime.h"

namespace files = rt::files;

TEST(Files, FoldersAreCreatedAndDeletedRecursively) {
  test::ScratchDir dir;
  ASSERT_TRUE(files::directory_create("a/b/c"));
  ASSERT_TRUE(files::write_line("a/b/c/f", "x"));
  EXPECT_TRUE(files::file_exists("a/b/c/f"));
  // A folder does not count as a file, though the path exists.
  EXPECT_FALSE(files::file_exists("a/b"));
  EXPECT_TRUE(files::directory_delete("a"));
  EXPECT_FALSE(files::directory_exists("a"));
  // With nothing left to delete, the second call reports failure.
  EXPECT_FALSE(files::directory_delete("a"));
}

TEST(Files, WriteReplacesWholeFileAndLeavesNoTemporaryBehind) {
  test::ScratchDir dir;
  ASSERT_TRUE(files::write_file("f", "first line\nsecond\n"));
  // The new text is shorter on purpose: written over the old bytes without replacing the file, it
  // would leave "short\nline\nsecond\n".
  ASSERT_TRUE(files::write_line("f", "short"));
  EXPECT_EQ(files::read_file("f"), "short\n");
  EXPECT_EQ(files::read_first_line("f"), "short");
  int entries = 0;
  // Counts what is in the folder; a leftover temporary file would make it 2.
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, FailedWritesAreReportedAndKeepTheOldFile) {
  test::ScratchDir dir;
  ASSERT_TRUE(files::write_line("blocker", "not a folder"));
  EXPECT_FALSE(files::write_line("blocker/f", "x"));  // the parent is a file, even for root
  EXPECT_FALSE(files::directory_create("blocker/sub"));
  ASSERT_TRUE(files::directory_create("folder"));
  // Here the target itself is a folder, so it cannot be replaced by a file.
  EXPECT_FALSE(files::write_line("folder", "x"));
  EXPECT_EQ(files::read_first_line("blocker"), "not a folder");
  EXPECT_FALSE(files::file_copy("missing", "copy"));
  // A copy that fails for want of a source must not leave an empty target.
  EXPECT_FALSE(files::file_exists("copy"));
}

TEST(Files, CopyAndDelete) {
  test::ScratchDir dir;
  // The explicit length keeps the zero byte and what follows; built from the literal alone, the
  // string would end after "bin".
  ASSERT_TRUE(files::write_file("a", std::string("bin\0ary", 7)));
  ASSERT_TRUE(files::file_copy("a", "b"));
  EXPECT_EQ(files::read_file("b")->size(), 7u);
  EXPECT_TRUE(files::file_delete("a"));
  EXPECT_FALSE(files::file_delete("a"));
  EXPECT_FALSE(files::read_first_line("a"));
}

TEST(IniFile, RoundTripKeepsKindsAndExactNumbers) {
  test::ScratchDir dir;
  rt::IniFile ini;
  ini.set("s", "int", 20.0);
  // The sum is not the double nearest 0.3, so a writer that rounds to a few digits would lose its
  // last bits.
  ini.set("s", "real", 0.1 + 0.2);
  ini.set("s", "huge", 1145141919810.0);
  // Digits held as a string must come back as a string, so the file has to mark them apart from
  // the number 123.
  ini.set("s", "code", std::string("123"));
  // Quote, backslash and line break would each end or split the value in a line-based file if they
  // were not escaped.
  ini.set("s", "odd", std::string("a \"quoted\" \\ line\nbreak"));
  ini.set("s", "empty", std::string());
  ASSERT_TRUE(ini.save("t.ini"));

  rt::IniFile back;
  ASSERT_TRUE(back.load("t.ini"));
  EXPECT_EQ(back.get("s", "int"), rt::Value(20.0));
  // Comparing the bit patterns demands the very same double, not just a close one.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(back.get_number("s", "real", 0)), std::bit_cast<std::uint64_t>(0.1 + 0.2));
  EXPECT_EQ(back.get("s", "huge"), rt::Value(1145141919810.0));
  EXPECT_EQ(back.get("s", "code"), rt::Value(std::string("123")));
  EXPECT_EQ(back.get("s", "odd"), rt::Value(std::string("a \"quoted\" \\ line\nbreak")));
  EXPECT_EQ(back.get("s", "empty"), rt::Value(std::string()));
  EXPECT_EQ(back.get_number("s", "code", -1), -1);  // a string is no number
  EXPECT_EQ(back.get_number("s", "missing", 7), 7);
  EXPECT_FALSE(back.get("nope", "int"));
}

TEST(IniFile, KeepsUnknownKeysAndOrderWhenRewritten) {
  test::ScratchDir dir;
  ASSERT_TRUE(files::write_file("t.ini", "; a note\n[b]\nzeta=1\nmine=\"keep me\"\n[a]\nx=2\n"));
  rt::IniFile ini;
  ASSERT_TRUE(ini.load("t.ini"));
  // An existing key changes in place, a new key goes to the end of its own section, and a new
  // section goes after the last one.
  ini.set("b", "zeta", 5.0);
  ini.set("b", "new", 6.0);
  ini.set("c", "k", std::string("v"));
  ASSERT_TRUE(ini.save("t.ini"));
  std::string text = *files::read_file("t.ini");
  EXPECT_NE(text.find("; a note"), std::string::npos);
  EXPECT_LT(text.find("[b]"), text.find("[a]"));
  EXPECT_LT(text.find("[a]"), text.find("[c]"));
  EXPECT_LT(text.find("zeta=5"), text.find("mine=\"keep me\""));
  EXPECT_LT(text.find("mine="), text.find("new=6"));
  // Without this check, "new" could have landed at the end of the file, under another section.
  EXPECT_LT(text.find("new=6"), text.find("[a]"));
}

TEST(IniFile, HandEditedValuesReadByTheirText) {
  const struct {
    const char* text;
    rt::Value value;
  } cases[] = {
      {"12", 12.0},
      {"-3.5", -3.5},
      {"+4", 4.0},
      {"1e3", 1000.0},
      {"\"12\"", std::string("12")},
      {"abc", std::string("abc")},
      {"12abc", std::string("12abc")},
      {"\"", std::string("\"")},
  };
  // Text is a number only when all of it parses, so "12abc" stays a string, and a lone quote is
  // kept as it is.
  for (const auto& c : cases) EXPECT_EQ(rt::ini_decode_value(c.text), c.value) << c.text;
  // NaN never equals itself, so it needs its own check outside the table.
  EXPECT_TRUE(std::isnan(rt::as_number(rt::ini_decode_value(rt::ini_encode_value(NAN)))));
}

TEST(ByteBuffer, Base64KnownValuesAndRejects) {
  // One, two and three input bytes cover the three padding cases: two signs, one and none.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, coded] : cases) {
    std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(rt::base64_encode(bytes), coded);
    EXPECT_EQ(rt::base64_decode(coded), bytes);
  }
  EXPECT_FALSE(rt::base64_decode("Zm9v!"));
  // One character carries 6 bits, too few for a byte.
  EXPECT_FALSE(rt::base64_decode("Z"));
}

TEST(ByteBuffer, LittleEndianRoundTripThroughBase64) {
  rt::ByteBuffer out;
  out.write_u8(200);
  out.write_u16(0xBEEF);
  out.write_u32(0xDEADBEEF);
  out.write_f64(-0.1);
  // Byte 0 is the 200, so byte 1 is the low half of 0xBEEF, which comes first in little-endian
  // order.
  EXPECT_EQ(out.bytes()[1], 0xEF);
  auto in = rt::ByteBuffer::from_base64(out.to_base64());
  ASSERT_TRUE(in);
  // Values are read back in the order and widths they were written.
  EXPECT_EQ(in->read_u8(), 200);
  EXPECT_EQ(in->read_u16(), 0xBEEF);
  EXPECT_EQ(in->read_u32(), 0xDEADBEEFu);
  EXPECT_EQ(in->read_f64(), -0.1);
  // All 1 + 2 + 4 + 8 = 15 bytes are used up, so a further read yields nothing.
  EXPECT_FALSE(in->read_u8());
}
