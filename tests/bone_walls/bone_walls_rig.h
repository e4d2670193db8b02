#pragma once
// The bone attacks in the endless turn of the bullet rig, on the resting board: centre (320, 320),
// 65 px up and down, 283 left and right.
#include <vector>

#include "battle/bullets_rig.h"

namespace test {

class BoneWallGame : public BulletGame {
 protected:
  void SetUp() override { start(); }
  std::vector<rt::Instance*> of(const char* cls) { return game->all(game->classes().find(cls)); }
  std::vector<rt::Instance*> bones() { return of("battle_bullet_bone"); }
  // What the end of a turn does to the bullets, keeping the turn going.
  void clear_bullets() {
    for (rt::Instance* b : of("battle_bullet"))
      if (b->exists()) b->on_user(1);
  }
  // The rectangles drawn last frame in a colour.
  std::vector<rt::RecordedRectangle> rectangles_in(int colour) {
    std::vector<rt::RecordedRectangle> found;
    for (const auto& r : renderer.rectangles)
      if (r.colour == colour) found.push_back(r);
    return found;
  }
};

}  // namespace test
