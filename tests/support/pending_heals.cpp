#include "support/pending_heals.h"

#include <algorithm>

#include "core/game.h"
#include "core/player/player_stats.h"

namespace test {

double hp_after_heals(hw::Game& game) {
  double hp = hw::Player_GetHp(game);
  for (rt::Instance* heal : game.all(game.classes().find("hp_anim")))
    // What it has already moved is in the HP.
    hp = std::clamp(hp + heal->get_number("hp_offset") - heal->get_number("_moved"), 0.0, hw::Player_GetHpMax(game));
  return hp;
}

}  // namespace test
