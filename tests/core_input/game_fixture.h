#pragma once
// A game on the headless back end whose frames take input events queued for their poll.
#include <functional>

#include "core/game.h"
#include "runtime/backend/headless.h"

namespace test {

struct HeadlessGame {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessPlatform& platform = *parts.platform;
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  rt::Input& input = game.input();

  // One frame; `events` run at its poll, before any instance's begin step.
  void frame(std::function<void(hw::Game&)> events = {}) {
    if (events) platform.queue([this, events](rt::Runtime&) { events(game); });
    game.step();
  }
};

}  // namespace test
