/*
 * Enters the test turns in the class registry, each under its own name with battle_turn as the
 * base given. A turn can be found by name only after this has run.
 */
#include "core/game.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

// The test battle's enemy is battle_enemy itself; FIGHT finds these by name.
void register_test_battle(Game& game) {
  // Taken by reference, so the entries go into the game's own registry.
  rt::ClassRegistry& classes = game.classes();
  // The number in the name has to match the one the class's constructor passes to test_turn, as 0
  // does here, because that number is set back at turn end.
  classes.add<battle_turn_test0, battle_turn>("battle_turn_test0");
  classes.add<battle_turn_test1, battle_turn>("battle_turn_test1");
  classes.add<battle_turn_test2, battle_turn>("battle_turn_test2");
  classes.add<battle_turn_test3, battle_turn>("battle_turn_test3");
  classes.add<battle_turn_test4, battle_turn>("battle_turn_test4");
  classes.add<battle_turn_test5, battle_turn>("battle_turn_test5");
  classes.add<battle_turn_test6, battle_turn>("battle_turn_test6");
  classes.add<battle_turn_test7, battle_turn>("battle_turn_test7");
  classes.add<battle_turn_test8, battle_turn>("battle_turn_test8");
  classes.add<battle_turn_test9, battle_turn>("battle_turn_test9");
  classes.add<battle_turn_test10, battle_turn>("battle_turn_test10");
  classes.add<battle_turn_test11, battle_turn>("battle_turn_test11");
  classes.add<battle_turn_test12, battle_turn>("battle_turn_test12");
  classes.add<battle_turn_test13, battle_turn>("battle_turn_test13");
}

}  // namespace hw
