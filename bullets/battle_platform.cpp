/*
 * Moves and draws a platform that exists only during a battle turn and never hurts the soul,
 * although it derives from the bullet. Width, angle and the sticky flag are the source of truth:
 * apply_shape turns them into scale, rotation and sprite at creation, at each begin step and once
 * more when the maker has set its options. The step and user event overrides leave out the
 * bullet's touch and hit paths and keep the ways to end it.
 */
#include "bullets/battle_platform.h"

#include <cmath>
#include <numbers>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board/board_operations.h"
#include "battle/soul/soul_queries.h"
#include "bullets/bullet_maker.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kCapOverhang = 4;  // the collision shape stops this far short of each end
constexpr double kCapScale = 0.5;
constexpr double kDegToRad = std::numbers::pi / 180;
constexpr int kCapFrame = 0, kMiddleFrame = 1;

}  // namespace

void battle_platform::on_create() {
  battle_bullet::on_create();
  image_speed = 0;
  apply_shape();
}

void battle_platform::apply_shape() {
  // A width of 40 gives a scale of 16, while the drawn middle uses 20; the difference is the
  // overhang at the two ends. A width under 8 makes the scale negative.
  image_xscale = width / 2 - kCapOverhang;
  image_angle = angle;
  sprite_index = runtime().sprites().find(sticky ? "spr_battle_platform_sticky" : "spr_battle_platform");
}

void battle_platform::on_begin_step() {
  // Fitting the shape before the steps lets a width, angle or sticky flag changed last frame count
  // in this frame's collisions.
  apply_shape();
  if (Battle_GetState(game_of(*this)) != BATTLE_STATE::TURN) runtime().destroy(*this);
}

// The probes stand around the unturned shape: 1 px beyond it on the left, top and bottom, on its
// right edge.
bool battle_platform::probe_outside_board() {
  Game& game = game_of(*this);
  const rt::SpriteInfo* info = runtime().sprites().get(sprite_index);
  // Without a sprite there is no size to probe, so the platform counts as inside and doesn't
  // bounce.
  if (!info) return false;
  // The absolute values keep the half sizes positive when a scale is negative, so the probes stay
  // on their own sides.
  const double w = info->width * std::abs(image_xscale) / 2, h = info->height * std::abs(image_yscale) / 2;
  const rt::Point probes[] = {{x - w - 1, y}, {x + w, y}, {x, y - h - 1}, {x, y + h + 1}};
  for (const rt::Point& p : probes)
    if (!inside_board(game, p.x, p.y)) return true;
  return false;
}

// Replaces the bullet's step: a platform never touches the soul as a bullet.
void battle_platform::on_step() {
  // Both speeds flip whichever probe is outside, so the platform goes back the way it came: (2,
  // -1) becomes (-2, 1), not a mirror bounce off one wall.
  if (bounce && probe_outside_board()) {
    set_hspeed(-hspeed());
    set_vspeed(-vspeed());
  }
  if (auto_destroy && rt::is_outside_room(*this)) runtime().destroy(*this);
}

void battle_platform::on_user(int n) {
  // User events 0 and 15, which run the hit rule in a plain bullet, are ignored here.
  if (n == 1) runtime().destroy(*this);
}

// Clipped to the board: the middle stretched to the width, a cap at each end, mirrored on the left.
void battle_platform::on_draw() {
  rt::Renderer& r = runtime().renderer();
  const bool into_board = r.surface_set_target(Battle_GetBoardSurface(game_of(*this)));
  const double half = width / 2, a = angle * kDegToRad;
  // At angle 0 and width 40 the caps sit 20 px to the right and left of the centre; at 90 degrees
  // the first is 20 px above it, since screen y grows downwards.
  const double cx = half * std::cos(a), cy = -half * std::sin(a);
  r.draw_sprite_ext(sprite_index, kMiddleFrame, x, y, half, 1, angle, rt::c_white, 1);
  r.draw_sprite_ext(sprite_index, kCapFrame, x + cx, y + cy, kCapScale, 1, angle, rt::c_white, 1);
  r.draw_sprite_ext(sprite_index, kCapFrame, x - cx, y - cy, -kCapScale, 1, angle, rt::c_white, 1);
  if (into_board) r.surface_reset_target();
}

rt::FieldRef battle_platform::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"width", &width},
                                            {"sticky", &sticky},
                                            {"angle", &angle},
                                            {"auto_destroy", &auto_destroy},
                                            {"bounce", &bounce}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

battle_platform* Battle_MakePlatform(Game& game, double x, double y, const PlatformOptions& options) {
  auto* p = make_bullet_of<battle_platform>(game, options.object, x, y);
  // The maker can come back empty, and the caller gets that null and must check it.
  if (!p) return nullptr;
  // An option left unset keeps the value the platform was created with.
  if (options.sticky) p->sticky = *options.sticky;
  if (options.width) p->width = *options.width;
  if (options.angle) p->angle = *options.angle;
  if (options.hspeed) p->set_hspeed(*options.hspeed);
  if (options.vspeed) p->set_vspeed(*options.vspeed);
  if (options.bounce) p->bounce = *options.bounce;
  if (options.auto_destroy) p->auto_destroy = *options.auto_destroy;
  // The shape made in on_create used the values from before these options, so without this call
  // the platform would keep the old size and sprite until its next begin step.
  p->apply_shape();
  return p;
}

}  // namespace hw
