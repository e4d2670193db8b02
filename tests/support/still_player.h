#pragma once
// A 10-px-high player character held still: a pixel at ten times its size that neither walks nor
// moves the camera, for scenes that only need a player to stand somewhere.
#include "overworld/characters/char_player.h"
#include "runtime/runtime.h"

namespace test {

struct StillPlayer : hw::char_player {
  void on_create() override {
    sprite_index = runtime().sprites().find("spr_pixel");
    image_xscale = image_yscale = 10;
  }
  void on_step() override {}
  void on_end_step() override {}
  void on_draw() override { rt::Instance::on_draw(); }
  void on_timer(int /*n*/) override {}
  void on_room_start() override {}
};

}  // namespace test
