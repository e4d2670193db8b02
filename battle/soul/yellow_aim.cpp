/*
 * Turns keys, pointer and taps into the soul's angle and creates shots that take this angle over.
 * Image angle 0 points up while a measured direction of 0 points right, so aiming subtracts 90 and
 * the shot's flight adds it again. The aiming mark is drawn separately and changes only the soul's
 * `rot`.
 */
#include "battle/soul/yellow_aim.h"

#include <cmath>
#include <numbers>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul/colour_souls.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kTurnPerFrame = 6, kShotSpeed = 8, kShotGain = 0.5, kShotDepth = -899, kMarkTurn = 5;
constexpr double kDegToRad = std::numbers::pi / 180;

// Degrees counterclockwise on screen (y grows downward).
double direction_to(const rt::Instance& from, rt::Point to) {
  // Taking from.y - to.y turns the downward y axis around: a point straight above gives 90, which
  // the callers make image angle 0.
  return std::atan2(from.y - to.y, to.x - from.x) / kDegToRad;
}

void shoot(Game& game, const rt::Instance& soul) {
  const rt::ClassId shot = game.classes().find("battle_soul_yellow_bullet");
  if (rt::Instance* made = game.create_depth(shot, soul.x, soul.y, kShotDepth)) made->image_angle = soul.image_angle;
}

// A tap anywhere, or a left click, in room coordinates. A click's own release also ends a
// one-finger tap, which fired already at the press.
std::optional<rt::Point> tap_in_room(const rt::Input& in) {
  if (in.mouse_pressed(rt::MouseButton::Left)) return in.mouse_room();
  if (in.gestures().tap && !in.mouse_released(rt::MouseButton::Left)) return in.view().game_to_room(*in.gestures().tap);
  return std::nullopt;
}

}  // namespace

void battle_soul_yellow_bullet::on_create() {
  sprite_index = runtime().sprites().find("spr_battle_soul_yellow_bullet");
  // The gain of this playing shot only: the sound's own gain stays.
  if (const rt::VoiceId voice = play_sound(game_of(*this), "snd_shoot"); voice >= 0)
    runtime().audio().set_gain(voice, kShotGain);
}

void battle_soul_yellow_bullet::on_step() {
  // Image angle 0 becomes 90 degrees here: cosine 0 and sine 1, so y falls by 8 and the shot
  // rises.
  const double a = (image_angle + 90) * kDegToRad;
  x += kShotSpeed * std::cos(a);
  y -= kShotSpeed * std::sin(a);
  if (rt::is_outside_room(*this)) runtime().destroy(*this);
}

void aim_and_shoot(battle_soul_colour& soul) {
  Game& game = game_of(soul);
  const rt::Input& in = game.input();
  const double turn = soul.mode().reversed ? -kTurnPerFrame : kTurnPerFrame;
  if (in.key_held(rt::key::A)) soul.image_angle += turn;
  if (in.key_held(rt::key::D)) soul.image_angle -= turn;
  // The pointer sets the angle outright, so the turn by A and D counts only while it is off the
  // window.
  if (in.mouse_is_over_window()) soul.image_angle = direction_to(soul, in.mouse_room()) - 90;
  if (Input_IsPressed(game, INPUT::CONFIRM)) shoot(game, soul);
  // Aims before shooting, because the shot copies the soul's angle when it is made. Together with
  // confirm in the same frame, two shots leave.
  if (const std::optional<rt::Point> tap = tap_in_room(in)) {
    soul.image_angle = direction_to(soul, *tap) - 90;
    shoot(game, soul);
  }
}

void draw_aim_mark(battle_soul_colour& soul) {
  Game& game = game_of(soul);
  if (Battle_GetState(game) != BATTLE_STATE::TURN || !game.input().mouse_is_over_window()) return;
  const rt::Point at = game.input().mouse_room();
  game.renderer().draw_sprite_ext(game.sprites().find("spr_battle_soul_yellow_target"), 0, at.x, at.y, 1, 1, soul.rot,
                                  0xFFFFFF, 1);
  soul.rot += kMarkTurn;
}

}  // namespace hw
