// The whole game played by keys from its first frame on the headless back end, fixed seed: the
// boot screens, a new game, the lobby, the game selection, the Nimbra fight to its medal, and back
// to the selection.
#include <gtest/gtest.h>

#include "support/whole_game_script.h"
#include "title/menu_fixture.h"

namespace test {
namespace {

struct WholeGame : MenuGame, WholeGameScript {
  hw::Game& game() override { return *MenuGame::game; }
  void frames(int n) override {
    for (int i = 0; i < n; ++i) {
      MenuGame::frames(1);
      frame_done();
    }
  }
  void hold(int key) override { MenuGame::hold(key); }
  void release(int key) override { MenuGame::release(key); }
};

TEST_F(WholeGame, from_the_first_frame_to_the_nimbra_medal_and_back_to_the_selection) {
  boot_and_settle([](hw::Game& g) { g.random().set_seed(kSeed); });
  run();
}

}  // namespace
}  // namespace test
