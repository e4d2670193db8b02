#pragma once
namespace hw {

class world;

// Game end, in order: the modules shut down, the console history and the battle checkpoint
// deleted, the bridged keys released, the music streams released.
void run_game_end(world& w);

}  // namespace hw
