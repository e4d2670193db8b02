#pragma once
// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace rt {

std::u32string decode_utf8(std::string_view text);

}  // namespace rt
