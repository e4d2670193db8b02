/*
 * Advances two per-frame counters held in the world, one for play time and one for drawing.
 */
#include "core/world/world_clock.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/world/world.h"
#include "core/view/frame_skip.h"

namespace hw {

void tick_play_time(world& w) {
  // Sixty calls raise the counter and the next one adds to the flag.
  if (w._time < 60) {
    w._time += 1;
    return;
  }
  Game& game = w.game();
  Flag_Set(game, FLAG_TYPE::STATIC, FLAG_STATIC::TIME, Flag_GetNumber(game, FLAG_TYPE::STATIC, FLAG_STATIC::TIME) + 1);
  w._time = 0;
}

void apply_frame_skip(world& w) {
  Game& game = w.game();
  const double n = Game_GetFrameSkip(game);
  if (n <= 0) {
    game.set_draw_events(true);
  } else if (w._frame_skip >= n) {
    // With n = 2 two frames are hidden, then one is drawn.
    game.set_draw_events(true);
    w._frame_skip = 0;
  } else {
    w._frame_skip += 1;
    game.set_draw_events(false);
  }
}

}  // namespace hw
