#pragma once
// What an enemy does in turn preparation (enemy event 8): the turn class of the current turn
// number, looked up by name, attacks; or the battle goes back to the menu without a turn.
#include <string>
#include <string_view>

namespace hw {

class Game;

// "battle_nimbra_turn" and 12 give "battle_nimbra_turn12".
std::string turn_class_name(std::string_view prefix, double turn_number);

// The battle goes back to the menu at once, as after an ACT: no turn, the turn number unchanged.
void back_to_menu_without_turn(Game& game);

// Creates the named turn class of the current turn number at (0, 0), depth 0. A name that no
// class carries is logged once per game and the battle goes back to the menu, so no turn is
// faked. False then.
bool start_turn_by_name(Game& game, std::string_view prefix);

}  // namespace hw
