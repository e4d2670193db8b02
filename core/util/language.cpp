#include "core/util/language.h"

#include "core/game.h"

namespace hw {

bool IsEng(const Game& game) { return game.global.language == 0; }
bool IsChs(const Game& game) { return game.global.language == 1; }

const std::string& pick_text(const Game& game, const std::string& english, const std::string& chinese) {
  static const std::string none;
  if (IsEng(game)) return english;
  if (IsChs(game)) return chinese;
  return none;
}

}  // namespace hw
