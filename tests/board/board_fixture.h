#pragma once
// A bare game on the headless back end with a battle board, whose tweens advance at the start of
// every step as the world's step advances them.
#include <gtest/gtest.h>

#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "runtime/backend/headless.h"

namespace test {

struct TweenDriver : rt::Instance {
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

struct BoardGame : ::testing::Test {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  hw::battle_board* board = nullptr;

  BoardGame() {
    game.classes().add<TweenDriver, rt::Instance>("test_tween_driver");
    game.start();
    hw::Anim_Init(game);
    game.create<TweenDriver>();
    board = static_cast<hw::battle_board*>(hw::create_by_name(game, "battle_board", 0));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game.step();
  }
  hw::BoardState& state() { return game.state<hw::BoardState>(); }
  const std::vector<rt::InstanceId>& list() { return state().borders_list; }
};

}  // namespace test
