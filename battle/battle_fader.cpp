/*
 * Lays a tinted veil over the camera's view and lets a tween change how strongly it covers.
 */
#include "battle/battle_fader.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/camera.h"
#include "core/view/filled_rectangle.h"

namespace hw {

void battle_fader::on_create() { depth = -400; }

void battle_fader::on_draw() {
  const camera* cam = runtime().first<camera>();
  const double left = cam ? cam->x : 0, top = cam ? cam->y : 0;
  // Follows the camera, so the veil fits a scrolled view; the far corner is included, hence the -
  // 1.
  fill_rectangle(runtime().renderer(), left, top, left + rt::kGameWidth - 1, top + rt::kGameHeight - 1, color, alpha);
}

rt::FieldRef battle_fader::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"color", &color}, {"alpha", &alpha}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

bool Battle_FadeFader(Game& game, double alpha, int frames) {
  battle_fader* veil = game.first<battle_fader>();
  if (!veil) return false;
  // The tween takes a start and a change: going from 0.75 to 0.25 passes -0.5.
  Anim_Create(game, veil->id(), "alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, veil->alpha, alpha - veil->alpha, frames);
  return true;
}

}  // namespace hw
