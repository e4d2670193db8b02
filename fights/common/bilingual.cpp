/*
 * Picks one language's half of a text and returns it as std::string.
 */
#include "fights/common/bilingual.h"

#include "core/util/language.h"

namespace hw {

std::string in_language(const Game& game, const Bilingual& text) {
  return pick_text(game, std::string(text.english), std::string(text.chinese));
}

}  // namespace hw
