#include "core/game.h"
#include "core/register.h"

namespace hw {

// One per fight folder, each registering its enemy and turn classes.
void register_ravu(Game& game);
void register_vosk_zhel(Game& game);

void register_fights(Game& game) {
  register_ravu(game);
  register_vosk_zhel(game);
}

}  // namespace hw
