#include "bullets/battle_bullet.h"

#include "battle/battle_states.h"
#include "battle/battle.h"
#include "battle/soul_calls.h"
#include "bullets/hit_rule.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr int kWhite = 0xFFFFFF, kCyan = 0xFFFF00, kOrange = 0x00A5FF, kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000, kPinkRed = 0x8040FF, kYellow = 0x00FFFF;

}  // namespace

void battle_bullet::on_create() { depth = -500; }

void battle_bullet::on_step() {
  Game& game = game_of(*this);
  const rt::ClassId souls = game.classes().find("battle_soul");
  if (souls != rt::kNoone && rt::place_meeting(*this, x, y, souls)) Battle_CallSoulEventBulletCollision(game, *this);
}

void battle_bullet::on_timer(int n) {
  if (n == 0) apply_hit_rule(game_of(*this), *this);
}

void battle_bullet::on_user(int n) {
  if (n == 0 || n == 15) apply_hit_rule(game_of(*this), *this);
  if (n == 1) runtime().destroy(*this);
}

void battle_bullet::on_draw() {
  image_blend = tint();
  rt::Instance::on_draw();
}

int battle_bullet::tint() const {
  constexpr int kByType[] = {kWhite, kCyan, kOrange, kGreen};
  const int t = static_cast<int>(type);
  return t >= 0 && t < 4 ? kByType[t] : kWhite;
}

rt::FieldRef battle_bullet::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"type", &type}, {"damage_multipy", &damage_multipy}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void battle_bullet_shieldable::on_create() {
  battle_bullet::on_create();
  type = BULLET_TYPE::BLUE;
}

int battle_bullet_shieldable::tint() const { return type == BULLET_TYPE::ORANGE ? kPinkRed : kBlue; }

rt::FieldRef battle_bullet_shieldable::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"enable", &enable}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

void battle_bullet_hit::on_step() {
  battle_bullet::on_step();
  Game& game = game_of(*this);
  const rt::ClassId shots = game.classes().find("battle_soul_yellow_bullet");
  if (shots == rt::kNoone) return;
  if (rt::Instance* shot = rt::instance_place(*this, x, y, shots)) {
    game.destroy(*shot);
    game.destroy(*this);
  }
}

int battle_bullet_hit::tint() const { return kYellow; }

}  // namespace hw
