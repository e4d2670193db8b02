/*
 * Runs one table entry per call: it updates the fader if there is one, then plays a sound or
 * leaves for the menu. The caller keeps the index and the timing.
 */
#include "frontend/boot/warning_flicker.h"

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/view/fader.h"

namespace hw {

namespace {

int veil_colour(Game& game, VeilColour kind, int current) {
  switch (kind) {
    case VeilColour::Black: return 0;
    case VeilColour::Random: {
      const auto pick = game.random().integer(static_cast<long long>(kFlickerColours.size()) - 1);
      return kFlickerColours[static_cast<std::size_t>(pick)];
    }
    case VeilColour::Unchanged: return current;
  }
  return current;
}

}  // namespace

int run_flicker_step(Game& game, int index) {
  // An index outside the table does nothing and returns 0, the same answer as the last step.
  if (index < 0 || index >= static_cast<int>(kFlicker.size())) return 0;
  const FlickerStep& step = kFlicker[static_cast<std::size_t>(index)];
  if (auto* veil = game.first<fader>()) {
    veil->color = veil_colour(game, step.colour, veil->color);
    // Alpha 0 is a real value that clears the veil; only negatives skip.
    if (step.alpha >= 0) veil->alpha = step.alpha;
  }
  if (step.next > 0) play_sound(game, "snd_cut");
  else game.room_goto(game.room_find("room_menu"));
  return step.next;
}

}  // namespace hw
