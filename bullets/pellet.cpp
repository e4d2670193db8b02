/*
 * Drives a pellet through three phases chained by timers and tweens. Creation arms a short timer,
 * which leaves the maker time to write the target and the settings; when it fires, position tweens
 * start the glide and the wait is armed. When the wait ends the flight begins at once or, with
 * `tween`, after a pull-back whose last tween switches `moving` on. From then on each step adds
 * the velocity itself, and the pellet is destroyed when it is outside a room it has already been
 * in.
 */
#include "bullets/pellet.h"

#include <cmath>
#include <numbers>

#include "battle/battle.h"
#include "bullets/bullet_maker.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

// Slots of `timer`: kGlide fires first, and its handler arms kFlight.
constexpr int kFlight = 1, kGlide = 2;
constexpr int kPullBackFrames = 8;
constexpr double kClippedDepth = -500;
constexpr double kDegToRad = std::numbers::pi / 180;

// An empty option means that the pellet keeps the value its class or on_create gave it.
struct PelletSettings {
  std::optional<double> type, wait_time, move_time, spd, angle, image_angle;
  std::optional<bool> auto_destroy, tween;
  rt::ClassId object = rt::kNoone;
  std::optional<rt::SpriteId> sprite;
};

}  // namespace

void battle_bullet_friendlypellet::on_create() {
  battle_bullet::on_create();
  depth = -800;
  // Until a maker sets a target it is the pellet's own spot, so the glide has a change of 0 and
  // moves nothing.
  targetx = x;
  targety = y;
  sprite_index = runtime().sprites().find("spr_battle_pellet");
  timer[kGlide] = 1;
}

void battle_bullet_friendlypellet::on_timer(int n) {
  Game& game = game_of(*this);
  const int me = static_cast<int>(id());
  const ANIM_TWEEN curve = tween ? ANIM_TWEEN::BACK : ANIM_TWEEN::LINEAR;
  if (n == kGlide) {
    // The wait counts from here, not from the end of the glide: with the defaults of 35 and 10 the
    // pellet rests for about 25 frames. The tweens write absolute positions, so a wait shorter
    // than the glide lets them overwrite the flight's own movement.
    timer[kFlight] = static_cast<int>(wait_time);
    Anim_Create(game, me, "x", curve, ANIM_EASE::OUT, x, targetx - x, static_cast<int>(move_time));
    Anim_Create(game, me, "y", curve, ANIM_EASE::OUT, y, targety - y, static_cast<int>(move_time));
  } else if (n == kFlight && tween) {
    // The pull-back runs against the flight: spd 8 at angle 0 gives a = 180 degrees and an x
    // change of -16, spread over 8 frames.
    const double back = 2 * spd, a = (angle + 180) * kDegToRad;
    Anim_Create(game, me, "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, x, back * std::cos(a), kPullBackFrames);
    Anim_Create(game, me, "y", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, y, -back * std::sin(a), kPullBackFrames);
    // With duration 0 and delay 8 this writes 1 on its ninth step. The two pull-back tweens make
    // their last write on that same step and, being earlier in the list, make it first, so neither
    // moves the pellet once `moving` is set.
    Anim_Create(game, me, "moving", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 1, 0, 0, kPullBackFrames);
  } else if (n == kFlight) {
    moving = true;
  } else {
    battle_bullet::on_timer(n);
  }
}

void battle_bullet_friendlypellet::on_step() {
  battle_bullet::on_step();
  // The base step can end with the pellet destroyed, and then nothing below may run.
  if (!exists()) return;
  if (moving) {
    x += spd * std::cos(angle * kDegToRad);
    // Subtracted because y grows downwards: angle 90 at spd 8 takes 8 from y and moves the pellet
    // up.
    y -= spd * std::sin(angle * kDegToRad);
  }
  const bool outside = rt::is_outside_room(*this);
  // Kept up during the glide and the wait too, so a pellet that glides in from outside already
  // counts as having been inside.
  touched_room_ = touched_room_ || !outside;
  if (moving && outside && touched_room_) {
    Game& game = game_of(*this);
    // Done before destroy, because Anim_Destroy matches an instance's tweens only while the
    // instance is alive.
    Anim_Destroy(game, static_cast<int>(id()), "x");
    Anim_Destroy(game, static_cast<int>(id()), "y");
    runtime().destroy(*this);
  }
}

// Clipped only at the base's own depth, which a creator sets to have it so.
bool battle_bullet_friendlypellet::drawn_clipped() const { return depth == kClippedDepth; }

rt::FieldRef battle_bullet_friendlypellet::member_field(std::string_view name) {
  // The names are looked up as strings: "moving" here has to stay the same as the one the
  // pull-back tween in on_timer uses.
  rt::FieldRef own = rt::find_member(name, {{"targetx", &targetx},
                                            {"targety", &targety},
                                            {"angle", &angle},
                                            {"moving", &moving},
                                            {"move_time", &move_time},
                                            {"wait_time", &wait_time},
                                            {"spd", &spd},
                                            {"auto_destroy", &auto_destroy},
                                            {"tween", &tween}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

battle_bullet_friendlypellet* Battle_MakeFriendlyPellet(Game& game, double x, double y, double targetx,
                                                        double targety, std::optional<double> type,
                                                        std::optional<double> wait_time,
                                                        std::optional<double> move_time, std::optional<double> spd,
                                                        std::optional<double> angle,
                                                        std::optional<double> image_angle,
                                                        std::optional<bool> auto_destroy, std::optional<bool> tween,
                                                        rt::ClassId object, std::optional<rt::SpriteId> sprite) {
  const PelletSettings s{.type = type,
                         .wait_time = wait_time,
                         .move_time = move_time,
                         .spd = spd,
                         .angle = angle,
                         .image_angle = image_angle,
                         .auto_destroy = auto_destroy,
                         .tween = tween,
                         .object = object,
                         .sprite = sprite};
  auto* p = make_bullet_of<battle_bullet_friendlypellet>(game, s.object, x, y);
  if (!p) return nullptr;
  // These writes come after on_create and before the first timer fires, so the glide reads them
  // and not the defaults.
  p->targetx = targetx;
  p->targety = targety;
  if (s.type) p->type = *s.type;
  if (s.wait_time) p->wait_time = *s.wait_time;
  if (s.move_time) p->move_time = *s.move_time;
  if (s.spd) p->spd = *s.spd;
  if (s.angle) p->angle = *s.angle;
  if (s.image_angle) p->image_angle = *s.image_angle;
  if (s.auto_destroy) p->auto_destroy = *s.auto_destroy;
  if (s.tween) p->tween = *s.tween;
  if (s.sprite) p->sprite_index = *s.sprite;
  return p;
}

}  // namespace hw
