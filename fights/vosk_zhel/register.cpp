#include "core/game.h"
#include "fights/vosk_zhel/enemy.h"
#include "fights/vosk_zhel/turn0.h"
#include "fights/vosk_zhel/velk_body_hand.h"

namespace hw {

// The enemy, its turn and the knife wielder's throwing hand.
void register_vosk_zhel(Game& game) {
  game.classes().add<battle_enemy_vosk_zhel_p1, battle_enemy>("battle_enemy_vosk_zhel_p1");
  game.classes().add<battle_vosk_zhel_p1_turn0, battle_turn>("battle_vosk_zhel_p1_turn0");
  game.classes().add<velk_body_hand, rt::Instance>("velk_body_hand");
}

}  // namespace hw
