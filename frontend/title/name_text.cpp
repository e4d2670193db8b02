/*
 * Counts and trims UTF-8 names by character, taking bytes of the form 10xxxxxx as the rest of a
 * character.
 */
#include "frontend/title/name_text.h"

namespace hw {

namespace {
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

int name_length(const std::string& name) {
  int n = 0;
  for (char c : name) n += !is_continuation(c);
  return n;
}

// For a three-byte character the loop drops two continuation bytes and the last pop its lead byte;
// an empty name stays empty.
void erase_last_character(std::string& name) {
  while (!name.empty() && is_continuation(name.back())) name.pop_back();
  if (!name.empty()) name.pop_back();
}

}  // namespace hw
