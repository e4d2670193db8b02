#pragma once
// The keyboard bindings the world sets at every game start.

namespace hw {

class Game;

// Input_Init, then the defaults in an order that matters: when two keys of one input change in
// the same frame, the later binding decides (Enter before Z, Shift before X, Ctrl before C).
void bind_default_inputs(Game& game);

}  // namespace hw
