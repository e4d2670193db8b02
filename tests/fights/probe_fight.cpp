/*
 * Brings up the probe fight and gives its turn 0 a timeline and generators that only write log
 * lines. start() registers the classes, applies the test's changes and then starts encounter 0.
 * prepare() later reads the length and clock from the shared ProbeFight state, so changes belong
 * in `adjust`.
 */
#include "probe_fight.h"

#include "battle/battle_states.h"
#include "battle/encounter/encounter_table.h"
#include "battle/turn_ops.h"

namespace test {

double ProbeFightTurn::turn_number() const { return hw::Battle_GetTurnNumber(hw::game_of(*this)); }

void ProbeFightTurn::prepare() {
  ProbeFight& probe = hw::game_of(*this).state<ProbeFight>();
  set_turn(probe.turn);
  auto stamp = [this](const char* what) {
    return [this, what] { note(std::string(what) + " " + std::to_string(static_cast<int>(clock_key()))); };
  };
  // every(4, 1, 9) fires at 1, 5 and 9, or at 9, 5 and 1 when the clock is the remaining turn
  // time.
  timeline(probe.clock, {hw::at(0, stamp("at")), hw::at(3, stamp("at")), hw::every(4, 1, 9, stamp("every"))});
  generators.define(0, 2, [this] { note("gen0 " + std::to_string(static_cast<int>(frame_timer))); });
  generators.define(1, 3, [this] { note("gen1 " + std::to_string(static_cast<int>(frame_timer))); });
  generators.define(2, 4, [this] { note("gen2 " + std::to_string(static_cast<int>(frame_timer))); });
  generators.chain({1, 2});
}

void ProbeFightRun::start(const std::function<void(ProbeFight&)>& adjust) {
  boot([](hw::Game& g) {
    g.classes().add<ProbeFightEnemy, hw::battle_enemy>("probe_fight_enemy");
    g.classes().add<ProbeFightTurn, hw::battle_turn>("probe_fight_turn0");
  });
  // This has to precede start_encounter(), since placement already reads the shape.
  if (adjust) adjust(probe());
  hw::Encounter_Set(game(), 0, -1, game().classes().find("probe_fight_enemy"), -1, "* probe");
  start_encounter(0);
}

}  // namespace test
