#pragma once
// Every text exists in English and Simplified Chinese; code picks one with IsEng / IsChs.
#include <string>

namespace hw {

class Game;

// Sets `global.language` (0 English, 1 Simplified Chinese), rebuilds the encounter table in it,
// restarts the current room at the end of the frame so every text is made anew, and writes the
// value into FLAG_SETTINGS::LANGUAGE in memory. Any other value changes nothing and gives false.
bool Language_Set(Game& game, double language);

bool IsEng(const Game& game);
bool IsChs(const Game& game);

// The text for the current language; a language other than 0 and 1 selects neither.
const std::string& pick_text(const Game& game, const std::string& english, const std::string& chinese);

}  // namespace hw
