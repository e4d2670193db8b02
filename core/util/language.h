#pragma once
// Every text exists in English and Simplified Chinese; code picks one with IsEng / IsChs.
#include <string>

namespace hw {

class Game;

bool IsEng(const Game& game);
bool IsChs(const Game& game);

// The text for the current language; a language other than 0 and 1 selects neither.
const std::string& pick_text(const Game& game, const std::string& english, const std::string& chinese);

}  // namespace hw
