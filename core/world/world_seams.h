#pragma once
// What the world calls in modules of later folders (the encounter table, the shop registry): each
// module fills its hooks when it registers (`game.state<WorldSeams>()`), so core includes none of
// them. An empty hook does nothing. The debug object and the touch schemes are reached by class
// name (by_name.h).
#include <functional>

#include "core/util/by_name.h"

namespace hw {

class Game;

struct WorldSeams {
  std::function<void(Game&)> encounter_init;
  std::function<void(Game&)> encounter_custom;  // rebuilds the table in the current language
  std::function<void(Game&)> encounter_uninit;
  std::function<void(Game&)> shop_init;
  std::function<bool(Game&)> shop_uninit;
};

namespace seams {

void Encounter_Init(Game& game);
void Encounter_Custom(Game& game);
void Encounter_Uninit(Game& game);
void Shop_Init(Game& game);
bool Shop_Uninit(Game& game);

}  // namespace seams

}  // namespace hw
