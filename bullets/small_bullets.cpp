/*
 * Moves the small bullets: a wave that grows in place and a spinner that crosses the room
 * vertically. Each step tests for a touch first and moves afterwards, so a hit is judged on the
 * size and position the bullet had when the step began.
 */
#include "bullets/small_bullets.h"

#include "battle/battle.h"
#include "bullets/bullet_maker.h"
#include "bullets/hit_rule.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kWaveDepth = -1000, kSpinnerDepth = -800;
constexpr double kSpinnerScale = 0.25, kSpinnerTurn = 10, kSpinnerMargin = 30;

}  // namespace

void battle_bullet_wave::on_create() {
  battle_bullet::on_create();
  depth = kWaveDepth;
  image_xscale = image_yscale = 0.5;
  sprite_index = runtime().sprites().find("spr_battle_bullet_wave");
}

void battle_bullet_wave::on_step() {
  touch_test();
  // From the starting scale of 0.5, a `_speed` of 0.1 reaches full size after 5 steps. Nothing
  // here caps the growth.
  image_xscale += _speed;
  image_yscale += _speed;
}

rt::FieldRef battle_bullet_wave::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_speed", &_speed}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

// Only the way of hurting differs from the parent; motion and touch test are inherited.
void battle_bullet_wave_nimbra::apply_hit() { apply_hit_rule(game_of(*this), *this, HurtWay::karma_only); }

void battle_bullet_jn::on_create() {
  battle_bullet::on_create();
  depth = kSpinnerDepth;
  image_xscale = image_yscale = kSpinnerScale;
  sprite_index = runtime().sprites().find("spr_battle_bullet_jn");
}

void battle_bullet_jn::on_step() {
  touch_test();
  image_angle += kSpinnerTurn;
  // The virtual rise() gives both speed and direction, so a child class turns the motion round by
  // overriding it alone.
  y += rise();
  // Being outside is not enough to be removed: a spinner made below the room and rising has to
  // live until it has crossed it.
  if (!rt::is_outside_room(*this)) return;
  const rt::RoomDef* room = runtime().room_def(runtime().room());
  const double bottom = room ? room->height : 480;
  // Only the edge it is heading for counts, with 30 px to spare. Rising from y = 480 at 5 px a
  // step, it is at -30 after 102 steps and goes on the next, at -35.
  if (rise() < 0 ? y < -kSpinnerMargin : y > bottom + kSpinnerMargin) runtime().destroy(*this);
}

battle_bullet_wave* Battle_MakeWave(Game& game, double x, double y, std::optional<double> type,
                                    std::optional<double> speed, std::optional<double> scale, rt::ClassId object) {
  auto* wave = make_bullet_of<battle_bullet_wave>(game, object, x, y);
  if (!wave) return nullptr;
  if (type) wave->type = *type;
  if (speed) wave->_speed = *speed;
  if (scale) wave->image_xscale = wave->image_yscale = *scale;
  return wave;
}

}  // namespace hw
