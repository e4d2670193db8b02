/*
 * Joins a prefix and the battle's turn number into a class name and creates that class; if this
 * fails, the battle is sent to its menu state instead.
 */
#include "battle/enemy_turn_choice.h"

#include <set>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "runtime/files/files.h"

namespace hw {

namespace {
struct MissingTurnClasses {
  std::set<std::string, std::less<>> logged;
};
}  // namespace

std::string turn_class_name(std::string_view prefix, double turn_number) {
  return std::string(prefix) + rt::to_display_string(turn_number);
}

void back_to_menu_without_turn(Game& game) {
  Battle_SetNextState(game, BATTLE_STATE::MENU);
  Battle_GotoNextState(game);
}

bool start_turn_by_name(Game& game, std::string_view prefix) {
  const std::string name = turn_class_name(prefix, Battle_GetTurnNumber(game));
  if (create_by_name(game, name, 0)) return true;
  // The insert reports true just for a name not yet in the set, so a repeated failure adds no log
  // line but still returns to the menu.
  if (game.state<MissingTurnClasses>().logged.insert(name).second)
    rt::files::log_problem("no turn class " + name + ": the battle goes back to the menu");
  back_to_menu_without_turn(game);
  return false;
}

}  // namespace hw
