#pragma once
// The whole headless game with its debug object, debug mode on, and prompts answered from a list.
#include <optional>
#include <string>

#include "frontend/debug/debug_prompts.h"
#include "world/world_fixture.h"

namespace test {

struct DebugGame : WorldGame {
  void SetUp() override {
    boot_and_settle();
    frames(31);  // the world makes the debug object
    press({rt::key::Insert});
  }
  void answer(std::optional<std::string> text) { game->state<hw::DebugPrompts>().scripted.push_back(std::move(text)); }
};

}  // namespace test
