/*
 * The language lives in one global that the helpers read on each call, so a switch shows at the
 * next lookup.
 */
#include "core/util/language.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/world/world_seams.h"

namespace hw {

bool Language_Set(Game& game, double language) {
  if (language != 0 && language != 1) return false;
  // Set before the encounter table is rebuilt, because that table is made in the new language.
  game.global.language = language;
  seams::Encounter_Custom(game);
  game.room_restart();
  Flag_Set(game, FLAG_TYPE::SETTINGS, FLAG_SETTINGS::LANGUAGE, language);
  return true;
}

bool IsEng(const Game& game) { return game.global.language == 0; }
bool IsChs(const Game& game) { return game.global.language == 1; }

// The result refers to an argument, so a caller that passes temporaries must copy it within the
// same expression.
const std::string& pick_text(const Game& game, const std::string& english, const std::string& chinese) {
  static const std::string none;
  if (IsEng(game)) return english;
  if (IsChs(game)) return chinese;
  return none;
}

}  // namespace hw
