/*
 * Covers the whole GUI area with one colour at a variable opacity. Fades are tweens on alpha,
 * which the draw event reads each frame, and timer 0 ends the cover at once.
 */
#include "core/view/fader.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/view/filled_rectangle.h"

namespace hw {

// Persistent, so a fade can carry on across a change of room.
void fader::on_create() {
  persistent = true;
  depth = kFaderDepth;
}

void fader::on_draw_gui() {
  fill_rectangle(runtime().renderer(), 0, 0, rt::kGameWidth - 1, rt::kGameHeight - 1, color, alpha);
}

void fader::on_timer(int n) {
  if (n != 0) return;
  alpha = 0;
  play_sound(game_of(*this), "snd_cut");
}

rt::FieldRef fader::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"color", &color}, {"alpha", &alpha}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

bool Fader_Fade(Game& game, double start, double target, int time, int delay) {
  fader* veil = game.first<fader>();
  if (!veil) return false;
  // A start of -1 means the present opacity, so a fade can continue from wherever the last one
  // stood.
  if (start == -1) start = veil->alpha;
  // Only tweens on alpha are cancelled; otherwise an old and a new fade would both write it.
  Anim_Destroy(game, veil->id(), "alpha");
  // The tween takes a change, not an end value: from 0.25 to 1 it is given 0.75.
  Anim_Create(game, veil->id(), "alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, start, target - start, time, delay);
  return true;
}

}  // namespace hw
