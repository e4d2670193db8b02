#include "core/player/totals.h"

#include <string_view>

#include "core/game.h"
#include "core/player/player_stats.h"

namespace hw {

namespace {

rt::Instance* battle_controller(Game& game) {
  rt::ClassId battle = game.classes().find("battle");
  return battle == rt::kNoone ? nullptr : game.first(battle);
}

// The battle record keeps its temporary bonuses in `_player_temp_atk` and its siblings. A battle
// may play with its own base value (`_player_inv`) in place of the stored one, which it never
// writes.
double total(Game& game, int base_slot, int item_slot, std::string_view temp_field,
             std::string_view battle_base_field = {}) {
  double base = player_stat(game, base_slot);
  double temp = 0;
  if (rt::Instance* battle = battle_controller(game)) {
    if (!battle_base_field.empty()) base = battle->get_number(battle_base_field, base);
    temp = battle->get_number(temp_field, 0);
  }
  return base + player_stat(game, item_slot) + temp;
}

}  // namespace

bool Player_IsInBattle(Game& game) { return battle_controller(game) != nullptr; }

double Player_GetAtkTotal(Game& game) {
  return total(game, FLAG_STATIC::ATK, FLAG_STATIC::ATK_ITEM, "_player_temp_atk");
}
double Player_GetDefTotal(Game& game) {
  return total(game, FLAG_STATIC::DEF, FLAG_STATIC::DEF_ITEM, "_player_temp_def");
}
double Player_GetSpdTotal(Game& game) {
  return total(game, FLAG_STATIC::SPD, FLAG_STATIC::SPD_ITEM, "_player_temp_spd");
}
double Player_GetInvTotal(Game& game) {
  return total(game, FLAG_STATIC::INV, FLAG_STATIC::INV_ITEM, "_player_temp_inv", "_player_inv");
}

}  // namespace hw
