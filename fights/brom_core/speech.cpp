/*
 * Creates the skeleton's bubbles in the current language and removes them again.
 */
#include "fights/brom_core/speech.h"

#include <vector>

#include "battle/battle_dialog_enemy.h"
#include "core/game.h"

namespace hw {

battle_dialog_enemy* say_brom(Game& game, const Bilingual& text) {
  auto* bubble = game.create<battle_dialog_enemy>(kBromBubbleX, kBromBubbleY);
  bubble->text = in_language(game, text);
  return bubble;
}

void destroy_bubbles(Game& game) {
  // Collected first and destroyed afterwards, so the instance list does not change while for_each
  // walks it.
  std::vector<rt::Instance*> bubbles;
  game.for_each(game.classes().id_of<battle_dialog_enemy>(), [&](rt::Instance& b) { bubbles.push_back(&b); });
  for (rt::Instance* b : bubbles) game.destroy(*b);
}

}  // namespace hw
