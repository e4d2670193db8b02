#pragma once
// The least the world needs of modules that are not built yet: the encounter table and the shop
// registry. The debug object and the touch schemes are reached by class name (by_name.h). Each
// later module replaces its part of this file.
#include "core/util/by_name.h"

namespace hw {

class Game;

namespace seams {

void Encounter_Init(Game& game);
void Encounter_Custom(Game& game);  // rebuilds the table in the current language
void Encounter_Uninit(Game& game);
void Shop_Init(Game& game);
bool Shop_Uninit(Game& game);

}  // namespace seams

}  // namespace hw
