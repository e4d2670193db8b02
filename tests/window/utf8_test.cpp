// Text for glyphs: every malformed byte becomes one U+FFFD and decoding goes on; code points
// encode back.
#include <gtest/gtest.h>

#include "runtime/text/utf8.h"

namespace {

TEST(Utf8, decodes_and_replaces_malformed_bytes) {
  struct Case {
    std::string in;
    std::u32string want;
  };
  const std::vector<Case> cases = {
      {"Hi", U"Hi"},
      {"\xC3\xA9", U"\u00E9"},
      {"你好", U"你好"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xE4\xBD", U"a\uFFFD\uFFFD"},    // cut short at the end
      {"\x80z", U"\uFFFDz"},               // a stray continuation byte
      {"\xC3z", U"\uFFFDz"},               // a lead byte without its continuation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(rt::decode_utf8(c.in), c.want);
  }
}

TEST(Utf8, encodes_what_it_decodes_and_replaces_what_no_text_can_hold) {
  for (char32_t c : {U'A', U'\u00E9', U'你', U'\U0001F600', U'\U0010FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    EXPECT_EQ(rt::decode_utf8(rt::encode_utf8(c)), std::u32string(1, c));
  }
  EXPECT_EQ(rt::encode_utf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(rt::encode_utf8(0x110000), "\xEF\xBF\xBD");
}

}  // namespace
