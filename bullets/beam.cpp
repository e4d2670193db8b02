/*
 * Pulses a band whose width and alpha follow a sine while `aim` is 1, then tweens both to zero
 * once timer 1 has set it to -1. `on_step` recomputes them from the phase `a`, destroys the beam
 * when either reaches zero and otherwise runs the base step. The firing blaster sets the fields
 * and timer 1 after creation, so the width from `on_create` is only a starting value.
 */
#include "bullets/beam.h"

#include <cmath>
#include <numbers>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/camera.h"

namespace hw {

namespace {

// Radians a frame, so a full pulse takes about 21 frames (2 pi / 0.295).
constexpr double kPulseStep = 0.295;
constexpr double kHurtAlpha = 0.6;
constexpr int kRootFrame = 0, kBodyFrame = 1;
constexpr double kRootLength = 2, kBodyOffset = 31;
constexpr int kFade = 15, kLongFade = 20;
constexpr int kHeal = 0x00FF00;
constexpr double kDegToRad = std::numbers::pi / 180;

}  // namespace

int blaster_tint(double type, int last) {
  constexpr int kByType[] = {0xFFFFFF, 0xFFC414, 0x1D94F8};
  const int t = static_cast<int>(type);
  // Only a whole 0, 1 or 2 picks a colour: 1.5 truncates to 1, differs from it and keeps `last`.
  return t == type && t >= 0 && t < 3 ? kByType[t] : last;
}

void shake_for_firing(Game& game) { Camera_Shake(game, 4, 4, 2, 2, true, true); }

void battle_bullet_beam::on_create() {
  battle_bullet::on_create();
  depth = -1000;
  image_speed = 0;
  sprite_index = runtime().sprites().find("spr_battle_beam");
  image_xscale = xscale * 0.6 + std::sin(a) / 1.2 + scaleE;
  image_yscale = 100;
  timer[2] = 1;
}

// The mask follows the width and length factors, so the base's touch test runs on the band.
void battle_bullet_beam::on_step() {
  set_speed(0);
  if (aim == 1) {
    a += kPulseStep;
    // With `xscale` 2 and `scaleE` 0 the width swings between about 3.29 and 3.91; the alpha stays
    // 0.26 above it, well over the hurt limit.
    image_xscale = xscale * 1.8 + std::sin(a) / 3.2 + scaleE;
    image_alpha = image_xscale + 0.26;
  }
  if (image_alpha <= 0 || image_xscale <= 0) {
    runtime().destroy(*this);
    return;
  }
  image_blend = tint();
  battle_bullet::on_step();
}

void battle_bullet_beam::on_timer(int n) {
  if (n == 2 && shake) shake_for_firing(game_of(*this));
  if (n != 1) return;
  // Stops the pulse first: `on_step` would otherwise overwrite the width and alpha that the tweens
  // drive.
  aim = -1;
  Game& game = game_of(*this);
  const int frames = db != 0 ? kLongFade : kFade;
  Anim_Create(game, id(), "image_xscale", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, image_xscale, -image_xscale, frames);
  Anim_Create(game, id(), "image_alpha", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, image_alpha, -image_alpha, frames);
}

void battle_bullet_beam::on_user(int n) {
  if (n == 0 && image_alpha < kHurtAlpha) return;
  battle_bullet::on_user(n);
}

int battle_bullet_beam::tint() const { return type == BULLET_TYPE::GREEN ? kHeal : blaster_tint(type, image_blend); }

void battle_bullet_beam::on_draw() {
  rt::Renderer& r = runtime().renderer();
  // At angle 0 the direction is -90 degrees, so the body starts 31 px below the root; only the
  // body stretches with `image_yscale`.
  const double d = (image_angle - 90) * kDegToRad;
  const double bx = x + kBodyOffset * std::cos(d), by = y - kBodyOffset * std::sin(d);
  r.draw_sprite_ext(sprite_index, kRootFrame, x, y, image_xscale, kRootLength, image_angle, image_blend, image_alpha);
  r.draw_sprite_ext(sprite_index, kBodyFrame, bx, by, image_xscale, image_yscale, image_angle, image_blend,
                    image_alpha);
}

rt::FieldRef battle_bullet_beam::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"xscale", &xscale},
                                            {"a", &a},
                                            {"aim", &aim},
                                            {"scaleE", &scaleE},
                                            {"db", &db},
                                            {"shake", &shake}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

}  // namespace hw
