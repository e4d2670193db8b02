#pragma once
// A fight made of the shared shapes only, for the scaffolding's tests: an enemy whose shape the
// test chooses before the battle starts, and a turn 0 whose length, timeline and generators
// write into a log.
#include <array>
#include <string>
#include <vector>

#include "fights/common/fight_enemy.h"
#include "fights/common/fight_turn.h"
#include "support/fight_harness.h"

namespace test {

struct ProbeFight {
  hw::FightEnemyShape shape{.fight_id = 5,
                            .turn_prefix = "probe_fight_turn",
                            .caption = {"Probe Fight", "探针战"},
                            .bob_period = 5,
                            .dodges = true,
                            .dodge_pose = true,
                            .misses = true,
                            .face_reset_for_turn = true};
  hw::TurnSetup turn = hw::square_turn(10, 40);
  hw::TurnClock clock = hw::TurnClock::Frames;
  std::vector<std::string> log;
  double turn_number_at_end = -1;
};

inline constexpr hw::EnemyAct kProbeActs[] = {{{"Check", "检查"}, {"Check Enemy Data", "查看敌人数据"}},
                                              {{"Wave", "挥手"}, {"Wave at it", "挥手"}}};

struct ProbeFightEnemy : hw::fight_enemy {
  const hw::FightEnemyShape& shape() const override { return hw::game_of(*this).state<ProbeFight>().shape; }
  void on_placed() override { place({.name = {"Probe", "探针"}, .acts = kProbeActs, .level = 7}); }
  void answer_act(int action) override { hw::game_of(*this).state<ProbeFight>().log.push_back("act " + std::to_string(action)); }
};

struct ProbeFightTurn : hw::fight_turn {
  void prepare() override;
  void prepared() override {
    generators.start(0);
    generators.start(1);
  }
  void ended() override { hw::game_of(*this).state<ProbeFight>().turn_number_at_end = turn_number(); }

 private:
  double turn_number() const;
  void note(const std::string& line) { hw::game_of(*this).state<ProbeFight>().log.push_back(line); }
};

// A run whose encounter 0 is the probe fight.
class ProbeFightRun : public FightRun {
 public:
  using FightRun::FightRun;
  ProbeFight& probe() { return game().state<ProbeFight>(); }
  // Boots with the probe classes, lets `adjust` change the probe fight, then starts the battle.
  void start(const std::function<void(ProbeFight&)>& adjust = {});
};

}  // namespace test
