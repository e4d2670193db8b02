#pragma once
// The least the world needs of modules that are not built yet: the encounter table, the shop
// registry, the debug object and the touch schemes. Each later module replaces its part of this file.
#include <string_view>

#include "runtime/ids.h"

namespace rt {
class Instance;
}

namespace hw {

class Game;

namespace seams {

void Encounter_Init(Game& game);
void Encounter_Custom(Game& game);  // rebuilds the table in the current language
void Encounter_Uninit(Game& game);
void Shop_Init(Game& game);
bool Shop_Uninit(Game& game);

}  // namespace seams

// An instance of the class of that name at (x, y) and `depth` when the class is registered;
// null when it is not (a screen or scheme whose module is not built yet).
rt::Instance* create_by_name(Game& game, std::string_view class_name, double depth);
bool exists_by_name(const Game& game, std::string_view class_name);
void destroy_by_name(Game& game, std::string_view class_name);

}  // namespace hw
