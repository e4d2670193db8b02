#pragma once
// Kind tests of the battle: a live instance counts by its class, and a class is of a kind when it
// is the base class itself or its root ancestor is.
#include <string_view>

namespace rt {
class Instance;
}

namespace hw {

class Game;

// The live instance a number names, or null (also for a number that names no instance at all).
rt::Instance* live_instance(Game& game, double value);
bool is_of_kind(Game& game, double value, std::string_view base);

bool Battle_IsTurnValid(Game& game, double value);
bool Battle_IsSoulValid(Game& game, double value);
bool Battle_IsBulletValid(Game& game, double value);

}  // namespace hw
