#pragma once
namespace hw {

class world;

// The play-time flag grows by one every 61 frames.
void tick_play_time(world& w);
// With frame skip n > 0 one frame in every n + 1 is drawn.
void apply_frame_skip(world& w);

}  // namespace hw
