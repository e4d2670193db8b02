/*
 * Runs a line bomb through a chain of timers, each arming the next: 1 starts the marker's tweens,
 * 2 swaps the marker for the lines, 3 fades them and 4 destroys the bomb. `on_step` tests the soul
 * and `on_draw` paints from the same `line_directions` and `band_of`, so the area that hurts keeps
 * to what is drawn. A hit goes straight to user event 15, while `on_user` drops event 0.
 */
#include "bullets/bomb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/soul_calls.h"
#include "bullets/beam.h"
#include "bullets/bullet_maker.h"
#include "bullets/hit_rule.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "runtime/collision/collision.h"
#include "runtime/collision/geometry.h"

namespace hw {

namespace {

constexpr double kHurtAlpha = 0.6;
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr double kRoomWidth = 640, kRoomHeight = 480;
constexpr double kPulseLead = 10, kSnapLead = 5;
constexpr int kPulseFrames = 5;

// The directions of the lines, in test order.
int line_directions(double angle, double crossing, double (&out)[4]) {
  out[0] = angle;
  out[1] = angle + 90;
  out[2] = angle + 45;
  out[3] = angle - 45;
  // The array is filled whatever the count; callers read only the first ones. Angle 0 with
  // `crossing` 2 gives 0, 90, 45 and -45.
  return crossing >= 2 ? 4 : crossing >= 1 ? 2 : 1;
}

// Half the length of a line through (x, y) that reaches past every edge of the room.
double reach(double x, double y) {
  // The farther side on each axis leads to the farthest corner: from (320, 240) that is 400 px
  // away, and the result is 401.
  const double dx = std::max(std::abs(x), std::abs(x - kRoomWidth));
  const double dy = std::max(std::abs(y), std::abs(y - kRoomHeight));
  return std::hypot(dx, dy) + 1;
}

struct Band {
  rt::geom::Vec2 from, to, across;  // the centre line, and half the width along the normal
};

Band band_of(double x, double y, double direction, double width) {
  const double d = direction * kDegToRad, len = reach(x, y);
  // `u` runs along the line with y flipped for the screen, `n` across it. At (320, 240), direction
  // 0 and width 20, the band runs from (-81, 240) to (721, 240) with `across` (0, 10).
  const rt::geom::Vec2 u{std::cos(d), -std::sin(d)}, n{-u.y, u.x};
  const rt::geom::Vec2 c{x, y};
  return {c - u * len, c + u * len, n * (width / 2)};
}

rt::geom::Polygon shape_of(const Band& b) {
  // Without width the four corners would fall together in pairs, so the line is tested as a
  // segment.
  if (b.across.x == 0 && b.across.y == 0) return rt::geom::make_segment(b.from, b.to);
  return {{b.from - b.across, b.to - b.across, b.to + b.across, b.from + b.across}, 4};
}

}  // namespace

void battle_bullet_line_bomb::on_create() {
  battle_bullet::on_create();
  depth = -1000;
  image_alpha = 0;
  sprite_index = runtime().sprites().find("spr_battle_line_bomb");
  play_sound(game_of(*this), "snd_zq_charge");
  // The tweens wait for a timer because Battle_MakeLineBomb sets times and scales after creation
  // and `start_tweens` reads them once.
  timer[1] = 1;
}

// The later tweens on a scale win where they overlap the swell.
void battle_bullet_line_bomb::start_tweens() {
  Game& game = game_of(*this);
  const double sx = image_xscale, sy = image_yscale;
  const int spawn = static_cast<int>(spawn_time);
  // With the default times the shrink starts at frame 20, the growth at 25 and the lines fire at
  // 30. A `wait_time` under 10 starts the shrink inside the swell.
  const int pulse = static_cast<int>(spawn_time + wait_time - kPulseLead);
  const int snap = static_cast<int>(spawn_time + wait_time - kSnapLead);
  Anim_Create(game, id(), "image_alpha", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, 1, spawn);
  struct Tween {
    ANIM_TWEEN curve;
    ANIM_EASE ease;
    double start, change;  // of the scale at the start
    int frames, delay;
  };
  // As shares of the maker's scale: a swell from 1/4 to 1, a shrink to 5/6, then a jump back to 1
  // and growth to 4/3 that ends as the lines fire.
  const Tween tweens[] = {
      {.curve = ANIM_TWEEN::BACK, .ease = ANIM_EASE::OUT, .start = 0.25, .change = 0.75, .frames = spawn, .delay = 0},
      {.curve = ANIM_TWEEN::LINEAR, .ease = ANIM_EASE::IN, .start = 1, .change = -1.0 / 6, .frames = kPulseFrames,
       .delay = pulse},
      {.curve = ANIM_TWEEN::LINEAR, .ease = ANIM_EASE::IN, .start = 1, .change = 1.0 / 3, .frames = kPulseFrames,
       .delay = snap},
  };
  for (const Tween& t : tweens) {
    Anim_Create(game, id(), "image_xscale", t.curve, t.ease, sx * t.start, sx * t.change, t.frames, t.delay);
    Anim_Create(game, id(), "image_yscale", t.curve, t.ease, sy * t.start, sy * t.change, t.frames, t.delay);
  }
  timer[2] = static_cast<int>(spawn_time + wait_time);
}

void battle_bullet_line_bomb::on_timer(int n) {
  Game& game = game_of(*this);
  const int leave = static_cast<int>(leave_time);
  switch (n) {
    case 1:
      start_tweens();
      break;
    case 2:
      image_alpha = 0;
      beam_alpha = 1;
      play_sound(game, "snd_zq_release");
      if (shake) shake_for_firing(game);
      timer[3] = static_cast<int>(stay_time);
      break;
    case 3:
      Anim_Create(game, id(), "beam_alpha", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, beam_alpha, -beam_alpha, leave);
      // The touch test reads `width` too, so the hurting band narrows with the drawn one; hits
      // stop when `beam_alpha` falls below 0.6, a little before half the fade.
      Anim_Create(game, id(), "width", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, width, -width, leave);
      // One frame more than the tweens, so they end before the bomb is destroyed.
      timer[4] = leave + 1;
      break;
    case 4:
      runtime().destroy(*this);
      break;
    default:
      break;
  }
}

// Each line is tested as the band it draws against the soul's bounding box; the first line that
// meets it hits, so a soul crossed by several lines is hit once.
bool battle_bullet_line_bomb::lines_meet_soul() {
  const rt::Instance* soul = soul_of(game_of(*this));
  if (!soul) return false;
  const rt::geom::Box box = rt::bbox_of(*soul);
  const rt::geom::Polygon soul_box = rt::geom::make_box(box.left, box.top, box.right, box.bottom);
  double directions[4];
  const int count = line_directions(angle, crossing, directions);
  for (int i = 0; i < count; ++i)
    if (rt::geom::overlaps(shape_of(band_of(x, y, directions[i], width)), soul_box)) return true;
  return false;
}

// Replaces the base's touch test: the bomb's picture never hurts.
void battle_bullet_line_bomb::on_step() {
  if (beam_alpha >= kHurtAlpha && lines_meet_soul()) on_user(15);
  image_angle = angle;
}

void battle_bullet_line_bomb::on_user(int n) {
  if (n != 0) battle_bullet::on_user(n);
}

void battle_bullet_line_bomb::on_draw() {
  rt::Renderer& r = runtime().renderer();
  const int colour = tint();
  r.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, colour, image_alpha);
  r.set_colour(colour);
  r.set_alpha(beam_alpha);
  double directions[4];
  const int count = line_directions(angle, crossing, directions);
  for (int i = 0; i < count; ++i) {
    const Band b = band_of(x, y, directions[i], width);
    r.draw_line_width(b.from.x, b.from.y, b.to.x, b.to.y, width);
  }
  // Colour and alpha belong to the shared renderer and would carry over to whatever is drawn next.
  r.set_colour(rt::c_white);
  r.set_alpha(1);
}

rt::FieldRef battle_bullet_line_bomb::member_field(std::string_view name) {
  // The fade tweens `beam_alpha` and `width` by name, so these strings must match those in
  // `on_timer`.
  rt::FieldRef own = rt::find_member(name, {{"angle", &angle},
                                            {"width", &width},
                                            {"crossing", &crossing},
                                            {"spawn_time", &spawn_time},
                                            {"wait_time", &wait_time},
                                            {"stay_time", &stay_time},
                                            {"leave_time", &leave_time},
                                            {"shake", &shake},
                                            {"beam_alpha", &beam_alpha}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

battle_bullet_line_bomb* Battle_MakeLineBomb(Game& game, double x, double y, const LineBombOptions& o) {
  auto* b = make_bullet_of<battle_bullet_line_bomb>(game, o.object, x, y);
  if (!b) return nullptr;
  auto put = [](auto& field, const auto& value) {
    // A passed 0 or false is still applied; only an option left out keeps the class's value.
    if (value) field = *value;
  };
  put(b->angle, o.angle);
  put(b->width, o.width);
  put(b->crossing, o.crossing);
  put(b->type, o.type);
  put(b->image_xscale, o.xscale);
  put(b->image_yscale, o.yscale);
  put(b->spawn_time, o.spawn_time);
  put(b->wait_time, o.wait_time);
  put(b->stay_time, o.stay_time);
  put(b->leave_time, o.leave_time);
  put(b->shake, o.shake);
  put(b->sprite_index, o.sprite);
  return b;
}

}  // namespace hw
