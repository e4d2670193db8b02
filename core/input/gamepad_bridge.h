#pragma once
// The gamepad-to-key bridge: with a pad layout chosen (`global.controller` 1 Nintendo, 2 Xbox),
// every frame each bridged verb of the default pad holds its key down through a simulated press
// or lets it go through a simulated release. A simulated release never cancels a key the player
// holds on the keyboard.
#include <array>
#include <string_view>

#include "runtime/input/key_codes.h"

namespace hw {

class Game;

struct BridgedVerb {
  std::string_view verb;
  int xbox_key;
  int nintendo_key;
};

// In the order the bridge presses and releases them.
inline constexpr std::array<BridgedVerb, 14> kBridgedVerbs{{
    {"up", rt::key::Up, rt::key::Up},
    {"down", rt::key::Down, rt::key::Down},
    {"left", rt::key::Left, rt::key::Left},
    {"right", rt::key::Right, rt::key::Right},
    {"pad_up", rt::key::W, rt::key::W},
    {"pad_down", rt::key::S, rt::key::S},
    {"pad_left", rt::key::A, rt::key::A},
    {"pad_right", rt::key::D, rt::key::D},
    {"confirm", rt::key::Enter, rt::key::Shift},
    {"cancel", rt::key::Shift, rt::key::Enter},
    {"control", rt::key::Ctrl, rt::key::Space},
    {"space", rt::key::Space, rt::key::Ctrl},
    {"select", rt::key::F2, rt::key::F2},
    {"pause", rt::key::Esc, rt::key::Esc},
}};

// The world's begin step runs this first. Does nothing while `global.controller` is 0; 1 is the
// Nintendo layout and any other value the Xbox one.
void run_gamepad_bridge(Game& game);

// Game end: a simulated release of every key the bridge can hold, in the Nintendo column's order.
void release_bridged_keys(Game& game);

}  // namespace hw
