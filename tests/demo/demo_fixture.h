#pragma once
// A headless game with the default bindings and the demo module, and a probe object that logs,
// every step, the confirm and left states and one random number: what a replay must reproduce.
#include <gtest/gtest.h>

#include <vector>

#include "core/demo/demo.h"
#include "core/demo/demo_data.h"
#include "core/demo/demo_player.h"
#include "core/demo/demo_recorder.h"
#include "core/input/default_bindings.h"
#include "core/input/logical_inputs.h"
#include "core_input/game_fixture.h"

namespace test {

struct ProbeLine {
  int confirm, left;
  long long random;
  bool operator==(const ProbeLine&) const = default;
};

class demo_probe : public rt::Instance {
 public:
  std::vector<ProbeLine> log;
  void on_step() override {
    hw::Game& game = hw::game_of(*this);
    int confirm = hw::Input_GetState(game, hw::INPUT::CONFIRM);
    int left = hw::Input_GetState(game, hw::INPUT::LEFT);
    long long random = game.random().integer(1'000'000);
    log.push_back({confirm, left, random});
  }
};

struct DemoGame : ::testing::Test, HeadlessGame {
  DemoGame() {
    game.classes().add<demo_probe, rt::Instance>("demo_probe");
    hw::bind_default_inputs(game);
    hw::Demo_Init(game);
  }

  void record_inputs(std::initializer_list<int> codes) {
    for (int code : codes) ASSERT_TRUE(hw::Demo_AddInput(game, code));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The stored recording, decoded; fails the test when it does not read.
  hw::DemoRecording stored() {
    rt::Value text = hw::Flag_Get(game, hw::FLAG_TYPE::DEMO, hw::FLAG_DEMO::DATA, std::string());
    hw::DemoRead read = hw::demo_from_base64(rt::as_string(text));
    EXPECT_TRUE(read.recording) << hw::describe(read.fault);
    return read.recording.value_or(hw::DemoRecording{});
  }
  void store(const std::string& text) { hw::Flag_Set(game, hw::FLAG_TYPE::DEMO, hw::FLAG_DEMO::DATA, text); }
};

}  // namespace test
