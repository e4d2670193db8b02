#pragma once
// The game played by keys on whatever rig runs it: the rig says how a key goes down and up and how
// frames run (the headless queue, or key events into a real window); the rest is shared.
#include <functional>
#include <string>

#include "core/game.h"

namespace test {

class KeyDriver {
 public:
  virtual ~KeyDriver() = default;
  virtual hw::Game& game() = 0;
  virtual void frames(int n) = 0;
  // The key goes down (up) at the next frame's input poll.
  virtual void hold(int key) = 0;
  virtual void release(int key) = 0;

  void press(int key);  // down for one frame, up the next
  std::string room_now();
  // Frames, with `each` run instead of a plain frame, until the room is `target`, at most `limit`.
  bool until_room(const std::string& target, int limit, const std::function<void()>& each = {});
};

}  // namespace test
