#include "bullets/round_bone.h"

#include <algorithm>
#include <cmath>

#include "battle/board/board_operations.h"
#include "battle/soul_calls.h"
#include "bullets/board_place.h"
#include "core/game.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr int kMakeRays = 0, kPlaceRays = 1;
constexpr double kClippedDepth = -500, kOutsideDepth = -800;
constexpr int kWhite = 0xFFFFFF, kRayBlue = 0xFFA914;

double width_of(const rt::Runtime& run, double sprite) {
  const rt::SpriteInfo* info = run.sprites().get(static_cast<rt::SpriteId>(sprite));
  return info ? info->width : 0;
}

}  // namespace

void oRoundBone::on_create() {
  battle_bullet::on_create();
  _spr_bone_body = runtime().sprites().find("spr_bone_body");
  _bone_end = runtime().sprites().find("spr_bone_end");
}

// Neither the base's timer 0 hit nor a touch: the ring only drives its rays.
void oRoundBone::on_timer(int n) {
  if (n == kMakeRays) make_rays();
  if (n == kPlaceRays) {
    place_rays();
    timer[kPlaceRays] = 1;
  }
}

void oRoundBone::on_user(int n) {
  if (n == 1) battle_bullet::on_user(n);
}

void oRoundBone::make_rays() {
  _bones_enabled = 1;
  _bones_inst.clear();
  Game& game = game_of(*this);
  for (int k = 0; k < _bones_num; ++k) {
    auto* ray = game.create<battle_bone_rd>(x, y);
    ray->_spr_bone_body = _spr_bone_body;
    ray->_bone_end = _bone_end;
    ray->type = type;
    ray->auto_destroy = false;
    _bones_inst.push_back(ray->id());
  }
  timer[kPlaceRays] = 1;
}

void oRoundBone::place_rays() {
  if (!_bones_enabled) return;
  _bones_angle += kTurn;
  Game& game = game_of(*this);
  const BoardPlace board = board_place(game);
  const std::size_t rays = std::min(_bones_inst.size(), static_cast<std::size_t>(std::max(0.0, _bones_num)));
  for (std::size_t k = 0; k < rays; ++k) {
    auto* ray = static_cast<battle_bone_rd*>(game.find(_bones_inst[k]));
    if (!ray) continue;
    const double theta = _bones_angle + 360 / _bones_num * static_cast<double>(k);
    const rt::Point base = point_at(board.x, board.y, kRadius, theta);
    ray->x = base.x;
    ray->y = base.y;
    ray->dir = theta + 180;
    ray->length = _bones_length;
  }
}

rt::FieldRef oRoundBone::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_bones_num", &_bones_num},
                                            {"_bones_angle", &_bones_angle},
                                            {"_bones_length", &_bones_length},
                                            {"_bones_enabled", &_bones_enabled},
                                            {"_spr_bone_body", &_spr_bone_body},
                                            {"_bone_end", &_bone_end}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

void battle_bone_rd::on_create() {
  battle_bullet::on_create();
  const rt::SpriteRegistry& sprites = runtime().sprites();
  _spr_bone_body = sprites.find("spr_bone_body");
  _bone_end = sprites.find("spr_bone_end");
  sprite_index = sprites.find("spr_bone_rd_mask");
  image_speed = 0;
  fit_mask();
}

// The mask strip starts at the base point and covers the ray to its tip.
void battle_bone_rd::fit_mask() {
  image_xscale = length / std::max(1.0, width_of(runtime(), sprite_index));
  image_yscale = 1;
  image_angle = dir;
}

// Two ways to a hit, merged by the once-a-frame rule: the call to the soul (gated by the soul's
// motion for a coloured ray) and the ray's own reaction to the touch, the base rule.
void battle_bone_rd::on_step() {
  fit_mask();
  depth = outside ? kOutsideDepth : kClippedDepth;
  Game& game = game_of(*this);
  const bool touched = soul_touched();
  if (touched && (type == BULLET_TYPE::WHITE || gate_lets_through(*soul_of(game))))
    Battle_CallSoulEventBulletCollision(game, *this);
  if (time != -1) {
    if (time <= 0) {
      runtime().destroy(*this);
      return;
    }
    time -= 1;
  }
  if (touched) on_user(0);
  if (exists() && auto_destroy && left_by_its_side()) runtime().destroy(*this);
}

bool battle_bone_rd::soul_touched() {
  const rt::ClassId souls = game_of(*this).state<BulletClasses>().soul;
  return length > 0 && souls != rt::kNoone && rt::place_meeting(*this, x, y, souls) &&
         soul_of(game_of(*this)) != nullptr;
}

// A blue ray reports a soul that has moved since the frame began, any other coloured one a soul
// that has not, both by whole pixels.
bool battle_bone_rd::gate_lets_through(const rt::Instance& soul) const {
  const bool moved = std::floor(soul.x) != std::floor(soul.xprevious) || std::floor(soul.y) != std::floor(soul.yprevious);
  return type == BULLET_TYPE::BLUE ? moved : !moved;
}

bool battle_bone_rd::left_by_its_side() const {
  if (!rt::is_outside_room(*this)) return false;
  return (auto_destroy_dir == 90 && y < 0) || (auto_destroy_dir == 270 && y > rt::kGameHeight) ||
         (auto_destroy_dir == 180 && x < 0) || (auto_destroy_dir == 0 && x > rt::kGameWidth);
}

int battle_bone_rd::tint() const { return type == BULLET_TYPE::BLUE ? kRayBlue : tint_of_type(type, kWhite); }

// Caps and body laid end to end from the base: [0, topl] the base cap, then the body, then the
// tip cap ending at `length`. A ray too short for its caps draws no body, a shrunk one nothing.
void battle_bone_rd::on_draw() {
  if (length <= 0) return;
  rt::Renderer& r = runtime().renderer();
  image_blend = tint();
  const bool into_board = !outside && r.surface_set_target(Battle_GetBoardSurface(game_of(*this)));
  const double topl = width_of(runtime(), runtime().sprites().find("spr_bone_end"));
  const auto body = static_cast<rt::SpriteId>(_spr_bone_body), cap = static_cast<rt::SpriteId>(_bone_end);
  auto at = [&](double along) { return point_at(x, y, along, dir); };
  const double body_from = no_bottom ? 0 : topl, body_to = length - topl;
  if (!no_bottom) {
    const rt::Point p = at(topl / 2);
    r.draw_sprite_ext(cap, 1, p.x, p.y, 1, 1, dir, image_blend, 1);
  }
  if (body_to > body_from) {
    const rt::Point p = at((body_from + body_to) / 2);
    r.draw_sprite_ext(body, 0, p.x, p.y, (body_to - body_from) / std::max(1.0, width_of(runtime(), body)), 1, dir,
                      image_blend, 1);
  }
  const rt::Point tip = at(length - topl / 2);
  r.draw_sprite_ext(cap, 1, tip.x, tip.y, -1, 1, dir, image_blend, 1);
  if (into_board) r.surface_reset_target();
}

rt::FieldRef battle_bone_rd::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"length", &length},
                                            {"dir", &dir},
                                            {"auto_destroy", &auto_destroy},
                                            {"auto_destroy_dir", &auto_destroy_dir},
                                            {"no_bottom", &no_bottom},
                                            {"time", &time},
                                            {"outside", &outside},
                                            {"_spr_bone_body", &_spr_bone_body},
                                            {"_bone_end", &_bone_end}});
  return std::holds_alternative<std::monostate>(own) ? battle_bullet::member_field(name) : own;
}

void register_round_bones(Game& game) {
  game.classes().add<oRoundBone, battle_bullet>("oRoundBone");
  game.classes().add<battle_bone_rd, battle_bullet>("battle_bone_rd");
}

}  // namespace hw
