#pragma once
// What the credits pages say, in both languages, and where each body stands.
#include <string>

namespace hw {

struct CreditsBody {
  double x, y;
  std::string markup;  // one row a line
};

// Page 0 to 3 in the current language.
CreditsBody credits_body(int page, bool chinese);
// "<Page n/4>" with the arrow grey at either end.
std::string credits_page_number(int page, bool chinese);

}  // namespace hw
