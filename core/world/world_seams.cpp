/*
 * Forwards each world call to the hook held in the game's WorldSeams state. The hook is looked up
 * anew on each call, so one filled later takes effect from the next call.
 */
#include "core/world/world_seams.h"

#include "core/game.h"

namespace hw {

namespace seams {

namespace {
void call(Game& game, std::function<void(Game&)> WorldSeams::*hook) {
  if (const auto& f = game.state<WorldSeams>().*hook) f(game);
}
}  // namespace

void Encounter_Init(Game& game) { call(game, &WorldSeams::encounter_init); }
void Encounter_Custom(Game& game) { call(game, &WorldSeams::encounter_custom); }
void Encounter_Uninit(Game& game) { call(game, &WorldSeams::encounter_uninit); }
void Shop_Init(Game& game) { call(game, &WorldSeams::shop_init); }
bool Shop_Uninit(Game& game) {
  // Unlike the other hooks this one has a result: an empty hook answers true.
  const auto& f = game.state<WorldSeams>().shop_uninit;
  return f ? f(game) : true;
}

}  // namespace seams

}  // namespace hw
