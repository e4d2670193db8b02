#include "core/game.h"
#include "core/register.h"
#include "fights/nimbra/register_late.h"

namespace hw {

// One per fight folder, each registering its enemy and turn classes.
void register_test_battle(Game& game);
void register_tollan(Game& game);
void register_draxel(Game& game);
void register_nimbra(Game& game);
void register_ravu(Game& game);
void register_vosk_zhel(Game& game);
void register_brom_core(Game& game);

void register_fights(Game& game) {
  register_test_battle(game);
  register_tollan(game);
  register_draxel(game);
  register_nimbra(game);
  register_ravu(game);
  register_vosk_zhel(game);
  register_brom_core(game);
  register_nimbra_late(game);
}

}  // namespace hw
