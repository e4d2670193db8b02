#pragma once
namespace hw {

class world;

// The game-start event, in its fixed order: globals, frame rate and window, music streams, the
// modules, the service objects, the settings applied, and the 30-frame timer.
void run_game_start(world& w);

}  // namespace hw
