#pragma once
// The whole game, headless, standing in an empty overworld test room: the player and walls,
// signs and probe characters are made by the tests, keys are held and released by frame.
#include <functional>
#include <vector>

#include "battle/block.h"
#include "overworld/characters/char_player.h"
#include "overworld/characters/markers.h"
#include "world/world_fixture.h"

namespace test {

inline constexpr const char* kTestRoom = "room_overworld_test";

// Stand-ins for the overworld screens not built yet, each with a distinct type.
template <int N>
struct ScreenStandIn : rt::Instance {};

// A character that counts how often it was talked to.
struct TalkProbe : hw::character {
  int talks = 0;
  void on_user(int n) override {
    hw::character::on_user(n);
    if (n == 0) ++talks;
  }
};

struct OverworldGame : WorldGame {
  // Boots, waits for the world to leave its first room, runs `before`, and enters the test room
  // with these placed instances (room start runs for them).
  void enter(std::vector<rt::PlacedInstance> placed = {}, const std::function<void()>& before = {});
  hw::char_player* make_player(double x, double y);
  // An enabled wall covering [left, left + w) x [top, top + h).
  hw::block* make_wall(double left, double top, double w, double h);
  // A character whose mask is an s-by-s square with its top-left corner at (x, y).
  TalkProbe* make_probe(double x, double y, double s = 2);
  // The sounds played so far, by name.
  const std::vector<std::string>& sounds() const { return parts.audio->played; }
  // Holds the keys for `n` frames, then lets them go (the frame after sees them up).
  void hold_for(std::initializer_list<int> keys, int n);
  // Removes every character and wall, for the next case of a table.
  void clear_room();
  // Runs `n` frames in which nothing is held.
  void idle(int n) { frames(n); }
};

}  // namespace test
