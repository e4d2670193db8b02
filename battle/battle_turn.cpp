/*
 * Ends a turn object at its turn-end event; the empty turn first restores the resting turn info at
 * preparation start, then hands each event to the base.
 */
#include "battle/battle_turn.h"

#include "battle/turn_ops.h"
#include "core/game.h"

namespace hw {

void battle_turn::on_user(int n) {
  if (n == TURN_EVENT::TURN_END) runtime().destroy(*this);
}

rt::FieldRef battle_turn::member_field(std::string_view name) {
  // Own names are searched first, so `timer` yields `frame_timer` here.
  rt::FieldRef own = rt::find_member(name, {{"timer", &frame_timer}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void battle_turn_empty::on_user(int n) {
  if (n == TURN_EVENT::PREPARATION_START)
    for (auto [key, value] : kRestingTurnInfo) Battle_SetTurnInfo(game_of(*this), key, value);
  battle_turn::on_user(n);
}

}  // namespace hw
