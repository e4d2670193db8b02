/*
 * Checks the stored form of a demo recording without any game: packing it into bytes and base64,
 * and reading it back. Most tests take the small recording from two_by_three, pack it, damage or
 * reformat the result, and read it again. A read gives either a recording or a fault that tells
 * why there is none, and the tests check which of the two comes back.
 */
#include <gtest/gtest.h>

#include "core/demo/demo_data.h"
#include "runtime/files/byte_buffer.h"

namespace {

using hw::DemoFault;
using hw::DemoRecording;

// Two inputs over three frames.
DemoRecording two_by_three() {
  // Each row of three in the frames is one record: the frame rate, then the states of inputs 4 and
  // 2 in list order.
  return {.seed = 0xA1B2C3D4u,
          .inputs = {4, 2},
          .frame_count = 3,
          .frames = {60, 2, 0, 59, 1, 1, 255, 3, 0}};
}

TEST(DemoData, layout_is_header_then_frame_records_little_endian) {
  std::vector<std::uint8_t> bytes = hw::demo_to_bytes(two_by_three());
  // The seed comes first, lowest byte leading, then the input count 2, the codes 4 and 2, and the
  // frame count 3 in four bytes. The nine record bytes follow unchanged.
  const std::vector<std::uint8_t> expected{0xD4, 0xC3, 0xB2, 0xA1, 2, 4, 2, 3, 0, 0, 0,
                                           60,   2,    0,    59,   1, 1, 255, 3, 0};
  EXPECT_EQ(bytes, expected);
  // 20 bytes make seven base64 groups, the last one padded: 7 × 4 = 28 characters.
  EXPECT_EQ(hw::demo_to_base64(two_by_three()).size(), 28u);

  DemoRecording empty_list{.seed = 7, .frame_count = 2, .frames = {60, 61}};
  EXPECT_EQ(hw::demo_to_bytes(empty_list).size(), 9u + 2u);
}

TEST(DemoData, round_trips_and_ignores_trailing_bytes) {
  std::vector<std::uint8_t> bytes = hw::demo_to_bytes(two_by_three());
  // One byte beyond the announced frames must not spoil the read.
  bytes.push_back(0xEE);
  hw::DemoRead read = hw::demo_from_base64(rt::base64_encode(bytes));
  ASSERT_TRUE(read.recording) << hw::describe(read.fault);
  EXPECT_EQ(read.recording->seed, 0xA1B2C3D4u);
  EXPECT_EQ(read.recording->inputs, (std::vector<std::uint8_t>{4, 2}));
  EXPECT_EQ(read.recording->frame_count, 3u);
  EXPECT_EQ(read.recording->frames, two_by_three().frames);
}

TEST(DemoData, every_cut_short_recording_is_refused) {
  std::vector<std::uint8_t> bytes = hw::demo_to_bytes(two_by_three());
  // Tries each length from 0 to 19 of the 20 bytes, so the cut falls inside every field once. No
  // bytes at all is a fault of its own, Empty.
  for (std::size_t keep = 0; keep < bytes.size(); ++keep) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
    hw::DemoRead read = hw::demo_from_bytes(cut);
    EXPECT_FALSE(read.recording) << keep << " bytes";
    EXPECT_EQ(read.fault, keep == 0 ? DemoFault::Empty : DemoFault::Truncated) << keep << " bytes";
  }
}

TEST(DemoData, a_huge_frame_count_is_refused_without_reading_past_the_data) {
  DemoRecording rec = two_by_three();
  // The header now claims about 4.3 billion records of 3 bytes while 9 bytes follow, so the
  // claimed size must be checked against the data before anything is read or reserved.
  rec.frame_count = 0xFFFFFFFFu;
  EXPECT_EQ(hw::demo_from_bytes(hw::demo_to_bytes(rec)).fault, DemoFault::Truncated);
}

TEST(DemoData, a_recording_pasted_from_a_shell_reads_whole) {
  DemoRecording rec = two_by_three();
  rec.frame_count = 40;
  // 40 records of 3 bytes plus 11 bytes in front are 131 bytes, or 176 characters of base64:
  // enough for three lines of at most 76.
  rec.frames.assign(40 * rec.record_size(), 1);
  const std::string plain = hw::demo_to_base64(rec);
  ASSERT_GT(plain.size(), 152u);
  std::string wrapped;  // as a base64 tool prints it: 76 columns, then a line break
  for (std::size_t at = 0; at < plain.size(); at += 76) wrapped += plain.substr(at, 76) + "\n";
  // The third text puts a tab in place of the first line break: index 76 is the newline, so the
  // rest resumes at 77.
  for (const std::string& text : {wrapped, " " + plain + "\r\n", wrapped.substr(0, 76) + "\t" + wrapped.substr(77)}) {
    hw::DemoRead read = hw::demo_from_base64(text);
    ASSERT_TRUE(read.recording) << hw::describe(read.fault) << text;
    EXPECT_EQ(read.recording->frames, rec.frames);
  }
}

TEST(DemoData, text_that_is_not_a_recording_is_refused) {
  struct Case {
    const char* text;
    DemoFault fault;
  };
  const Case cases[] = {
      {"", DemoFault::Empty},
      {"not base64!", DemoFault::NotBase64},
      {"AAAA AAAA", DemoFault::Truncated},  // six zero bytes: the spaces are skipped
      {" \n\t", DemoFault::Empty},
      {"AAAA", DemoFault::Truncated},  // three zero bytes: less than a header
  };
  for (const Case& c : cases) {
    hw::DemoRead read = hw::demo_from_base64(c.text);
    EXPECT_FALSE(read.recording) << c.text;
    EXPECT_EQ(read.fault, c.fault) << c.text;
  }
}

TEST(DemoData, the_frame_rate_byte_saturates) {
  EXPECT_EQ(hw::demo_frame_rate_byte(60), 60);
  EXPECT_EQ(hw::demo_frame_rate_byte(255), 255);
  // A plain cast to a byte would turn 256 into 0 and -3 into 253; the rate is held at the nearest
  // end of the range instead.
  EXPECT_EQ(hw::demo_frame_rate_byte(256), 255);
  EXPECT_EQ(hw::demo_frame_rate_byte(1000), 255);
  EXPECT_EQ(hw::demo_frame_rate_byte(-3), 0);
}

}  // namespace
