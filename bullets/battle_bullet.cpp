/*
 * Carries a bullet from touching the soul to hurting it, and draws it in the colour of its type. A
 * step tests the bullet's mask against the soul and, on overlap, tells the soul; the answer comes
 * back as a user event, which passes a once-a-frame guard before the hit rule runs. Derived
 * bullets change the outcome by overriding the hit, the tint or the clipping, and leave the guard
 * as it is. The class ids used for the tests are shared through the game's BulletClasses state and
 * must be filled in before a touch can register.
 */
#include "bullets/battle_bullet.h"

#include "battle/battle_states.h"
#include "battle/battle.h"
#include "battle/board/board_operations.h"
#include "battle/soul_calls.h"
#include "bullets/hit_rule.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

// Colours as 0xBBGGRR.
constexpr int kWhite = 0xFFFFFF, kCyan = 0xFFFF00, kOrange = 0x40A0FF, kGreen = 0x00FF00;
constexpr int kShieldBlue = 0xFF4040, kShieldPink = 0x8C00ED, kYellow = 0x00FFFF;

}  // namespace

void battle_bullet::on_create() { depth = -500; }

void battle_bullet::on_step() { touch_test(); }

void battle_bullet::touch_test() {
  Game& game = game_of(*this);
  const rt::ClassId souls = game.state<BulletClasses>().soul;
  // Without a registered soul class the test is skipped, so a bullet can step in a game that has
  // no soul.
  if (souls != rt::kNoone && rt::place_meeting(*this, x, y, souls)) Battle_CallSoulEventBulletCollision(game, *this);
}

void battle_bullet::on_timer(int n) {
  if (n == 0) hit_once_this_frame();
}

void battle_bullet::on_user(int n) {
  if (n == 0 || n == 15) hit_once_this_frame();
  if (n == 1) runtime().destroy(*this);
}

void battle_bullet::hit_once_this_frame() {
  const std::uint64_t frame = runtime().frame_count();
  // The field starts at the largest 64-bit value, so a hit on frame 0 still counts. The frame is
  // stored before the hit is applied, so a hit that raises the event again returns here instead of
  // recursing.
  if (hit_frame_ == frame) return;
  hit_frame_ = frame;
  apply_hit();
}

void battle_bullet::apply_hit() { apply_hit_rule(game_of(*this), *this); }

void battle_bullet::on_draw() {
  // The tint is stored before the base draws. A type without a colour gets its present image_blend
  // back, so a blend set by hand survives.
  image_blend = tint();
  rt::Renderer& r = runtime().renderer();
  // The target is reset below only if it was really set here; a failed switch leaves the current
  // target alone and the bullet is drawn there, unclipped.
  const bool into_board = drawn_clipped() && r.surface_set_target(Battle_GetBoardSurface(game_of(*this)));
  rt::Instance::on_draw();
  if (into_board) r.surface_reset_target();
}

int tint_of_type(double type, int keep) {
  constexpr int kByType[] = {kWhite, kCyan, kOrange, kGreen};
  // The type is a double compared for equality, so 1.5 or 7 matches no entry and falls through to
  // keep.
  for (int t = 0; t < 4; ++t)
    if (type == t) return kByType[t];
  return keep;
}

int battle_bullet::tint() const { return tint_of_type(type, image_blend); }

rt::FieldRef battle_bullet::member_field(std::string_view name) {
  // The bullet's own names are tried first and an empty result passes the name on to the base, so
  // a derived class must chain in the same way to keep these fields reachable.
  rt::FieldRef own = rt::find_member(name, {{"type", &type}, {"damage_multipy", &damage_multipy}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void battle_bullet_shieldable::on_create() {
  battle_bullet::on_create();
  type = BULLET_TYPE::BLUE;
}

int battle_bullet_shieldable::tint() const { return shieldable_tint(type, image_blend); }

int shieldable_tint(double type, int keep) {
  if (type == BULLET_TYPE::BLUE) return kShieldBlue;
  if (type == BULLET_TYPE::ORANGE) return kShieldPink;
  return keep;
}

rt::FieldRef battle_bullet_shieldable::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"enable", &enable}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

void battle_bullet_hit::on_step() {
  battle_bullet::on_step();
  // The touch test can end in this bullet's destruction, and a destroyed bullet must not also use
  // up a shot.
  if (exists()) shot_test();
}

void battle_bullet_hit::shot_test() {
  Game& game = game_of(*this);
  const rt::ClassId shots = game.state<BulletClasses>().yellow_shot;
  if (shots == rt::kNoone) return;
  if (rt::Instance* shot = rt::instance_place(*this, x, y, shots)) {
    game.destroy(*shot);
    game.destroy(*this);
  }
}

int battle_bullet_hit::tint() const { return kYellow; }
int yellow_tint() { return kYellow; }

}  // namespace hw
