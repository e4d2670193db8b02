#pragma once
// UTF-8 to code points and back; a malformed byte becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace rt {

std::u32string decode_utf8(std::string_view text);
// A code point beyond U+10FFFF or a surrogate encodes as U+FFFD.
std::string encode_utf8(char32_t code);

}  // namespace rt
