#include "core/game.h"
#include "core/register.h"

namespace hw {

// One per fight folder, each registering its enemy and turn classes.
void register_brom_core(Game& game);

void register_fights(Game& game) {
  register_brom_core(game);
}

}  // namespace hw
