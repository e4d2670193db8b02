#pragma once
// A fight run headless from its encounter, by script, for the fight tests:
//   FightRun run;                 // a fresh game in a scratch folder (classes may be added first
//   run.start_encounter(3);       //   through boot()); starts encounter 3 without its intro, seed
//                                 //   fixed, and waits for the battle's menu
//   keep_soul_alive(run.game());  // no-death mode, which lasts only while debug mode is on
//   run.fight();                  // FIGHT: confirms through target and aim until the menu is left
//   run.frames(600);              // each frame logs the bullets it made (schedule()); each time
//                                 //   the turn state ends, a state checksum (turn_checksums())
//   run.schedule_table(0, 600);   // the bullets made as a table, one "frame class x y ..." line each
// Watched classes (watch()) and their logged fields (log_fields()) choose what counts as made.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "runtime/backend/headless.h"
#include "support/fight_driver.h"
#include "support/headless_runtime.h"

namespace test {

// The soul takes every hit and lives: no-death mode, which the debug object keeps only while debug
// mode is on (debug mode also skips what it skips, such as a fight's greeting).
inline void keep_soul_alive(hw::Game& game) {
  game.global.debug = true;
  game.global.undead = true;
}

struct MadeBullet {
  int frame;  // the step that made it, counting from 1 after the schedule was last reset
  std::string class_name;
  double x, y;  // where it was made
  std::vector<double> fields;
};

struct TurnChecksum {
  double turn;  // the turn number when the turn state ended
  std::uint64_t sum;
};

class FightRun : public FightDriver {
 public:
  explicit FightRun(std::uint32_t seed = 1);
  ~FightRun();

  hw::Game& game() override { return *game_; }
  // Makes and starts the game, running `before_start` on it first; start_encounter boots too.
  void boot(const std::function<void(hw::Game&)>& before_start = {});
  void start_encounter(double id);

  void frames(int n) override;
  // Runs frames until `done` holds, at most `limit`; the frames it took.
  int frames_until(const std::function<bool()>& done, int limit = 600);
  void hold(int key) override;
  void release(int key) override;
  void click(double x, double y);  // the left button at window point (x, y), down then up
  // ACT `action` of the first enemy, then confirms through its texts until the menu is back.
  bool act(int action);

  void watch(std::vector<std::string> class_names) { watched_ = std::move(class_names); }
  void log_fields(std::vector<std::string> names) { fields_ = std::move(names); }
  void reset_schedule();
  const std::vector<MadeBullet>& schedule() const { return made_; }
  std::string schedule_table(int from_frame, int to_frame) const;

  // Turn, state, HP, KR, soul, board, live bullets by class and the random generator's state.
  std::uint64_t checksum();
  const std::vector<TurnChecksum>& turn_checksums() const { return turn_sums_; }

 private:
  void observe();

  ScratchDir dir_;
  rt::HeadlessBackends parts_ = rt::make_headless_backends();
  rt::HeadlessPlatform& platform_ = *parts_.platform;
  std::unique_ptr<hw::Game> game_;
  std::uint32_t seed_;
  std::vector<std::string> watched_{"battle_bullet"};
  std::vector<std::string> fields_;
  std::vector<MadeBullet> made_;
  rt::InstanceId newest_seen_ = rt::kNoone;
  int frame_ = 0;
  int last_state_ = -1;
  std::vector<TurnChecksum> turn_sums_;
};

}  // namespace test
