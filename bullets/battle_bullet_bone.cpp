/*
 * Keeps a bone's mask, its seven-segment outline and its picture in agreement while its length and
 * angle change, and turns an overlap with the soul into a hit. The step turns the bone and fits
 * the mask; the end step fits it again and tests the outline, raising user event 0 on itself so
 * that the inherited once-a-frame guard applies. From there each concrete class decides in
 * apply_hit what the touch costs. Sprite sizes are cached and shared by the mask, the outline and
 * the drawing, so a swapped sprite changes them together.
 */
#include "bullets/battle_bullet_bone.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "battle/board/board_operations.h"
#include "battle/soul_calls.h"
#include "bullets/bone_outline.h"
#include "bullets/hit_rule.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kClippedDepth = -500, kOutsideDepth = -1000;
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr int kDebugLine = 0x0000FF;
constexpr int kLifeTimer = 1, kDurationTimer = 2;

struct SpriteSize {
  double width = 1, height = 1;
};

SpriteSize size_of(const rt::Runtime& run, double sprite) {
  const rt::SpriteInfo* info = run.sprites().get(static_cast<rt::SpriteId>(sprite));
  // A sprite that isn't found measures 1 by 1, which keeps the divisions by the body width in
  // fit_mask and on_draw away from zero.
  return info ? SpriteSize{double(info->width), double(info->height)} : SpriteSize{};
}

// Hurts whatever the type, and otherwise does nothing at all: no ding, no flash.
void hurt_any_type(Game& game, battle_bullet& bone, double lock_hp) {
  // HP must be strictly above lock_hp: with a lock of 1, a soul at 2 HP is hurt and one at 1 HP is
  // left alone. The default of -1 lets a hit through at 0 HP and above.
  if (soul_open_to_hits(game) && !game.global.shielding && Player_GetHp(game) > lock_hp) hurt_soul(game, bone);
}

}  // namespace

template <class Base>
void bone_of<Base>::on_create() {
  Base::on_create();
  // Set after the base's on_create so that this choice stands; shieldable bones start blue, the
  // other two kinds white.
  this->type = std::is_same_v<Base, battle_bullet_shieldable> ? BULLET_TYPE::BLUE : BULLET_TYPE::WHITE;
  const rt::SpriteRegistry& sprites = this->runtime().sprites();
  _spr_bone_body = sprites.find("spr_bone_body");
  _bone_end = sprites.find("spr_bone_end");
  this->sprite_index = static_cast<rt::SpriteId>(_spr_bone_body);
  this->image_speed = 0;
  // The duration is still at its default while on_create runs, so reading it is put off to this
  // timer, which gives the creator time to set it.
  this->timer[kLifeTimer] = 1;
  fit_mask();
}

template <class Base>
const typename bone_of<Base>::ArtSizes& bone_of<Base>::art_sizes() {
  const rt::Runtime& run = this->runtime();
  const std::uint64_t version = run.sprites().version();
  // The cached sprite ids start at -2, which differs from the fields' own default of -1, so the
  // first call measures the sprites. The registry's version is part of the key because a sprite
  // can change under the same id.
  if (art_.body_sprite == _spr_bone_body && art_.cap_sprite == _bone_end && art_.sprites_version == version)
    return art_;
  const SpriteSize body = size_of(run, _spr_bone_body), cap = size_of(run, _bone_end);
  art_ = {_spr_bone_body, _bone_end, version, body.width, body.height, cap.width, cap.height};
  return art_;
}

// The mask spans the body and a third of each cap past its centre, turned with the bone.
template <class Base>
void bone_of<Base>::fit_mask() {
  const ArtSizes& art = art_sizes();
  this->mask_index = static_cast<rt::SpriteId>(_spr_bone_body);
  // With a length of 20, caps 6 wide and a body 10 wide, the scale is (20 + 4) / 10 = 2.4, so the
  // mask is 24 px long, 2 px past the body at each end.
  this->image_xscale = (length + 2 * art.cap_width / 3) / art.body_width;
  this->image_yscale = 1;
  this->image_angle = angle;
}

template <class Base>
void bone_of<Base>::on_step() {
  angle += rotate;
  // A bone that has shrunk to nothing ends here, before the mask is fitted or the base can test it
  // for a touch.
  if (auto_destroy && length == 0) {
    this->runtime().destroy(*this);
    return;
  }
  fit_mask();
  // A plain bullet's step is nothing but the mask test, which the outline test replaces. The other
  // two bases still run theirs, which the yellow bone needs to meet shots; if mask and outline
  // both touch in one frame, the guard lets one hit through.
  if constexpr (!std::is_same_v<Base, battle_bullet>) Base::on_step();
}

template <class Base>
void bone_of<Base>::on_end_step() {
  if (!this->exists()) return;
  // Length, angle or position may have changed since this bone's own step, so the mask is fitted
  // again before the tests.
  fit_mask();
  // A hidden bone skips the outline test. The hit may destroy the bone, hence the second check of
  // exists() below.
  if (this->visible) outline_test();
  if (this->exists() && auto_destroy && rt::is_outside_room(*this)) this->runtime().destroy(*this);
}

template <class Base>
BoneMeasures bone_of<Base>::measures() {
  const ArtSizes& art = art_sizes();
  return {this->x, this->y, length, angle, art.body_height / 2, art.cap_height / 2, art.cap_width / 3};
}

template <class Base>
void bone_of<Base>::outline_test() {
  Game& game = game_of(*this);
  const rt::ClassId souls = game.state<BulletClasses>().soul;
  if (souls == rt::kNoone) return;
  const BoneMeasures m = measures();
  std::optional<std::array<Segment, 7>> outline;  // worked out once a soul is near
  const rt::Instance* touched = this->runtime().find_first(souls, [&](const rt::Instance& soul) {
    const rt::geom::Box box = rt::bbox_of(soul);
    // The cheap test throws out distant souls first, and the outline is then built at most once
    // however many souls are looked at.
    if (!outline_may_meet(m, box)) return false;
    if (!outline) outline = bone_outline(m);
    for (const Segment& s : *outline)
      if (segment_meets_box(s, box)) return true;
    return false;
  });
  // This goes straight to the bone's own event and not through the soul, so whether the soul can
  // be hit at this moment is checked in apply_hit.
  if (touched) this->on_user(0);
}

template <class Base>
void bone_of<Base>::on_timer(int n) {
  Base::on_timer(n);
  // A negative duration leaves the second timer unset and the bone has no time limit. A fraction
  // is cut off, so 30.7 counts as 30.
  if (n == kLifeTimer && duration >= 0) this->timer[kDurationTimer] = static_cast<int>(duration);
  if (n == kDurationTimer) this->runtime().destroy(*this);
}

template <class Base>
void bone_of<Base>::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = this->runtime().renderer();
  // The blend is rewritten at each draw, so a colour set by hand lasts only where bone_tint hands
  // it back, for a type without a colour of its own.
  blend = bone_tint();
  this->depth = out == 0 ? kClippedDepth : kOutsideDepth;
  const int board = Battle_GetBoardSurface(game);
  const bool into_board = out == 0 && r.surface_set_target(board);
  const double body_width = art_sizes().body_width;
  const auto body_sprite = static_cast<rt::SpriteId>(_spr_bone_body), cap = static_cast<rt::SpriteId>(_bone_end);
  r.draw_sprite_ext(body_sprite, 0, this->x, this->y, length / body_width, 1, angle, blend, 1);
  const double a = angle * kDegToRad, h = length / 2;
  // Screen y grows downwards, hence the minus. A bone of length 20 at 90 degrees gives dy = -10,
  // so the first cap below lands 10 px under the centre and the second 10 px above. Its dx is a
  // rounding remainder near 6e-16 and not exactly 0, which is why the swap compares against 1e-9.
  const double dx = h * std::cos(a), dy = -h * std::sin(a);
  // Moving up, a bone with any width across swaps its two cap pictures end for end.
  const bool swapped = caps_follow_motion() && this->vspeed() < 0 && std::abs(dx) > 1e-9;
  r.draw_sprite_ext(cap, swapped ? 1 : 0, this->x - dx, this->y - dy, 1, 1, angle + 180, blend, 1);
  r.draw_sprite_ext(cap, swapped ? 0 : 1, this->x + dx, this->y + dy, 1, 1, angle + 180, blend, 1);
  if (into_board) r.surface_reset_target();
  if (game.global.debug) draw_outline(board);
}

template <class Base>
void bone_of<Base>::draw_outline(int board) {
  rt::Renderer& r = this->runtime().renderer();
  const bool into_board = r.surface_set_target(board);
  // The renderer's colour is shared with whatever draws next, so it is put back afterwards.
  const int colour = r.colour();
  r.set_colour(kDebugLine);
  for (const Segment& s : bone_outline(measures())) r.draw_line(s.a.x, s.a.y, s.b.x, s.b.y);
  r.set_colour(colour);
  if (into_board) r.surface_reset_target();
  this->depth = kClippedDepth;
}

template <class Base>
rt::FieldRef bone_of<Base>::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"length", &length},
                                            {"angle", &angle},
                                            {"blend", &blend},
                                            {"auto_destroy", &auto_destroy},
                                            {"out", &out},
                                            {"rotate", &rotate},
                                            {"duration", &duration},
                                            {"lock_hp", &lock_hp},
                                            {"_spr_bone_body", &_spr_bone_body},
                                            {"_bone_end", &_bone_end}});
  return std::holds_alternative<std::monostate>(own) ? Base::member_field(name) : own;
}

// The template bodies live in this source file and the header declares these instances extern, so
// a bone on a new base needs a line in both places.
template class bone_of<battle_bullet>;
template class bone_of<battle_bullet_hit>;
template class bone_of<battle_bullet_shieldable>;

void battle_bullet_bone::apply_hit() {
  Game& game = game_of(*this);
  // Past this check there are three outcomes. HP above the lock without shielding runs the normal
  // rule by type; shielding gives the ding; and an unshielded soul at or below the lock gets its
  // hurt event without the hit rule, whatever the bone's type.
  if (!soul_open_to_hits(game)) return;
  if (!game.global.shielding && Player_GetHp(game) > lock_hp)
    apply_hit_rule(game, *this);
  else if (game.global.shielding)
    play_sound(game, "snd_ding");
  else
    Battle_CallSoulEventHurt(game);
}

void battle_bullet_bone_hit::apply_hit() { hurt_any_type(game_of(*this), *this, lock_hp); }

void battle_bullet_bone_shieldable::apply_hit() { hurt_any_type(game_of(*this), *this, lock_hp); }

}  // namespace hw
