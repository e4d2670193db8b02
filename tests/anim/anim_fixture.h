#pragma once
// A game on the headless back end with a small family of classes to tween:
// plain_base (no `value` field) <- target (`value`) <- target_child.
#include <gtest/gtest.h>

#include "core/anim/anim.h"
#include "core/game.h"
#include "runtime/backend/headless.h"

namespace test {

struct plain_base : rt::Instance {};

struct target : plain_base {
  double value = 0;

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    if (name == "value") return &value;
    return plain_base::member_field(name);
  }
};

struct target_child : target {};

struct AnimFixture : ::testing::Test {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  rt::ClassId base_class = game.classes().add<plain_base, rt::Instance>("plain_base");
  rt::ClassId target_class = game.classes().add<target, plain_base>("target");
  rt::ClassId child_class = game.classes().add<target_child, target>("target_child");

  AnimFixture() {
    game.start();
    hw::Anim_Init(game);
  }

  template <class T = target>
  T* make(double value = 0) {
    T* inst = game.create<T>();
    if constexpr (std::is_base_of_v<target, T>) inst->value = value;
    return inst;
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) hw::Anim_Step(game);
  }

  // The common shape: one linear tween of `value` on an instance.
  std::vector<hw::AnimId> linear(int on, double start, double change, int duration, int delay = 0) {
    return hw::Anim_Create(game, on, "value", hw::ANIM_TWEEN::LINEAR, hw::ANIM_EASE::IN, start, change, duration, delay);
  }
};

}  // namespace test
