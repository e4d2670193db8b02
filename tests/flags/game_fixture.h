#pragma once
// A headless game with the new-game flags, in a fresh working directory.
#include <gtest/gtest.h>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "runtime/backend/headless.h"
#include "support/headless_runtime.h"

namespace test {

struct GameFixture : ::testing::Test {
  ScratchDir dir;
  hw::Game game{rt::make_headless_backends().backends, hw::Boot::Bare};

  GameFixture() { hw::Flag_Init(game); }

  double cls(const char* name) const { return game.classes().find(name); }
  rt::Value static_flag(int slot) const { return hw::Flag_Get(game, hw::FLAG_TYPE::STATIC, slot, -999.0); }
};

}  // namespace test
