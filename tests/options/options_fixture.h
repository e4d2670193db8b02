#pragma once
// The whole game on the headless back end, brought into one of the option screens, with the
// sounds it played and the texts of its typers.
#include <string>
#include <vector>

#include "world/world_fixture.h"

namespace test {

namespace keys {
inline constexpr int kEnter = 13, kShift = 16, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
}

struct OptionsGame : WorldGame {
  // Boots, waits until the world has left its first room, and enters the room.
  void open(const char* room, const std::function<void(hw::Game&)>& before_start = {}) {
    boot_and_settle(before_start);
    frames(31);
    enter(room);
  }
  // Enters the room anew: a fresh controller.
  void enter(const char* room) {
    game->room_goto(game->room_find(room));
    frames(1);
    ASSERT_EQ(this->room(), room);
  }
  void key(int code) { press({code}); }
  template <class T>
  T& screen() {
    return *game->first<T>();
  }
  std::vector<std::string>& sounds() { return parts.audio->played; }
  // The sounds played while `act` ran.
  std::vector<std::string> sounds_of(const std::function<void()>& act) {
    const std::size_t before = sounds().size();
    act();
    return {sounds().begin() + static_cast<long>(before), sounds().end()};
  }
  // The typer's text without `prefix`; "" when it is gone.
  std::string text_of(rt::InstanceId typer, std::string_view prefix = "");
};

}  // namespace test
