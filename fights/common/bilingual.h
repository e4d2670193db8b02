#pragma once
// A text in both languages, for the constexpr tables of the fights: names, ACTs, captions, pages.
#include <string>
#include <string_view>

namespace hw {

class Game;

struct Bilingual {
  std::string_view english, chinese;
};

// The text of the current language.
std::string in_language(const Game& game, const Bilingual& text);

}  // namespace hw
