#pragma once
// The skeleton's speech bubbles, which stand at (420, 110) in this fight.
#include "fights/common/bilingual.h"

namespace hw {

class Game;
class battle_dialog_enemy;

inline constexpr double kBromBubbleX = 420, kBromBubbleY = 110;

battle_dialog_enemy* say_brom(Game& game, const Bilingual& text);
void destroy_bubbles(Game& game);

}  // namespace hw
