#pragma once
// Fills the room white under everything, and advances the tweens as the world controller does.
#include "core/anim/anim.h"
#include "core/game.h"
#include "runtime/runtime.h"

namespace test {

struct WhiteRoom : rt::Instance {
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
  void on_draw() override {
    rt::Renderer& r = runtime().renderer();
    r.set_colour(rt::c_white);
    r.draw_rectangle(0, 0, rt::kGameWidth - 1, rt::kGameHeight - 1, false);
  }
};

}  // namespace test
