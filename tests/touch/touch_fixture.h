#pragma once
// The whole game with one touch scheme made as the world makes it, and fingers fed through the
// platform's touch events.
#include "core/world/touch_schemes.h"
#include "world/world_fixture.h"

namespace test {

struct TouchGame : WorldGame {
  void SetUp() override {
    boot_and_settle();
    frames(31);  // past the first room
  }
  rt::Input& input() { return game->input(); }
  void finger_down(int id, rt::Point at) {
    platform.queue([=](rt::Runtime& r) { r.input().finger_down(id, at); });
  }
  void finger_move(int id, rt::Point at) {
    platform.queue([=](rt::Runtime& r) { r.input().finger_move(id, at); });
  }
  void finger_up(int id, rt::Point at) {
    platform.queue([=](rt::Runtime& r) { r.input().finger_up(id, at); });
  }
  bool held(int key) { return input().key_held(key); }
};

}  // namespace test
