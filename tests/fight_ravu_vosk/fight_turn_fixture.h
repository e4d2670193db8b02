#pragma once
// A fight's only turn run headless from its encounter with the soul kept alive, for the tests of
// the Ravu and Vosk-Zhel turns.
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/fight_harness.h"

namespace test {

template <class Turn, class Enemy, int Encounter>
class FightTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.start_encounter(Encounter);
    keep_soul_alive(game());
    ASSERT_NE(turn(), nullptr) << "turn 0 starts without a menu";
  }
  hw::Game& game() { return run.game(); }
  Turn* turn() { return game().template first<Turn>(); }
  Enemy& enemy() { return *game().template first<Enemy>(); }
  // Runs until the turn's counter reads `frame`.
  void run_to(double frame) {
    run.frames_until([&] { return turn() && turn()->frame_timer >= frame; }, 4000);
    ASSERT_NE(turn(), nullptr);
    ASSERT_EQ(turn()->frame_timer, frame);
  }

  FightRun run;
};

}  // namespace test
