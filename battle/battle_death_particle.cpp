/*
 * Turns a picture to dust in two stages. The first timer checks the sprite and lets start() make
 * the particle system, the mask and the surface; from then on every step moves the dust, scans
 * further rows against the mask and tests for the end. Drawing reads the same scan line to cut the
 * picture off, and the clean-up gives back what start() made. `mask_` also serves as the sign that
 * the start has happened.
 */
#include "battle/battle_death_particle.h"

#include <algorithm>

#include "core/game.h"
#include "runtime/collision/collision.h"
#include "runtime/draw/particles.h"

namespace hw {

namespace {

constexpr double kParticleDepth = -200;
constexpr int kScreenBottom = rt::kGameHeight;
constexpr int kRowsPerFrame = 4, kRowStep = 2, kPointStep = 2;

// The one dust particle kind of the game, made on first use and kept for every dust after.
struct DeathDustKind {
  int type = -1;
};

int dust_kind(Game& game) {
  DeathDustKind& kind = game.state<DeathDustKind>();
  // The negative id marks a kind not made yet, so later dusts skip the creation and share one
  // type.
  if (kind.type < 0)
    kind.type = game.renderer().particles().type_create({.shape = rt::ParticleShape::Square,
                                                          .size_min = 2,
                                                          .size_max = 2,
                                                          .alpha_start = 1,
                                                          .alpha_end = 0,
                                                          .life_min = 20,
                                                          .life_max = 60,
                                                          .direction_min = 70,
                                                          .direction_max = 110,
                                                          .speed_min = 0.1,
                                                          .speed_max = 0.5,
                                                          .speed_increment = 0.2});
  return kind.type;
}

}  // namespace

void battle_death_particle::on_create() {
  image_speed = 0;
  timer[0] = 1;  // the creator's fields are in place by then
}

void battle_death_particle::on_timer(int) {
  const rt::SpriteInfo* info = runtime().sprites().get(sprite);
  // An unknown sprite ends the effect before anything is made, and start() relies on this check
  // when it dereferences the info.
  if (!info) {
    runtime().destroy(*this);
    return;
  }
  start();
}

void battle_death_particle::start() {
  const rt::SpriteInfo& info = *runtime().sprites().get(sprite);
  system_ = runtime().renderer().particles().system_create();
  rt::Instance* mask = runtime().create_depth(runtime().classes().id_of<battle_death_particle_collision>(), x, y,
                                              kParticleDepth);
  mask->sprite_index = sprite;
  mask->image_speed = 0;
  mask->image_xscale = scale_x;
  mask->image_yscale = scale_y;
  mask_ = mask->id();
  // A negative vertical scale turns the picture over: its edges swap.
  const double origin_edge = y - info.yorigin * scale_y;
  // With y 200, origin 50, height 50 and scale 2 the edges are 100 and 200; with scale -2 they are
  // 300 and 200, hence the min and max below.
  const double far_edge = origin_edge + info.height * scale_y;
  const double top = std::min(origin_edge, far_edge);
  bottom_ = std::max(origin_edge, far_edge);
  // A picture that begins above the screen is scanned from row 0, as its hidden rows need no dust.
  _line = std::max(top, 0.0);
  surface_ = runtime().renderer().surface_create(rt::kGameWidth, rt::kGameHeight);
}

void battle_death_particle::scan_row() {
  Game& game = game_of(*this);
  rt::ParticleSystems& particles = game.renderer().particles();
  for (int px = 0; px < rt::kGameWidth; px += kPointStep)
    if (rt::collision_point(game, px, _line, mask_)) particles.burst(system_, px, _line, dust_kind(game), 1, game.random());
  _line += kRowStep;
}

// The scan stops at the screen's bottom, so a picture reaching below it is done there.
bool battle_death_particle::scan_done() const { return _line > bottom_ || _line >= kScreenBottom; }

void battle_death_particle::on_step() {
  if (mask_ == rt::kNoone) return;  // not started yet
  rt::ParticleSystems& particles = runtime().renderer().particles();
  // Moved before the scan, so dust sent up in this step first shows at its starting point.
  particles.update(system_);
  if (_line < kScreenBottom)
    for (int row = 0; row < kRowsPerFrame; ++row) scan_row();
  // An empty system alone does not mean the end, as it is also empty before the first row that
  // hits the shape. A picture from 100 to 200 is scanned after 13 steps, when the line stands at
  // 204; the last dust then still has to fade.
  if (runtime().exists(mask_) && scan_done() && particles.count(system_) == 0) runtime().destroy(*this);
}

// The picture whole until the scan starts, then only its part from just above the scan line down.
void battle_death_particle::on_draw() {
  rt::Renderer& r = runtime().renderer();
  if (!runtime().sprites().get(sprite)) return;
  if (_line == 0) {
    r.draw_sprite_ext(sprite, image_index, x, y, scale_x, scale_y, 0, rt::c_white, 1);
  } else if (r.surface_set_target(surface_)) {
    // The surface keeps last frame's picture, so it is emptied to full transparency before the new
    // one goes in.
    r.draw_clear_alpha(rt::c_black, 0);
    r.draw_sprite_ext(sprite, image_index, x, y, scale_x, scale_y, 0, rt::c_white, 1);
    r.surface_reset_target();
    // Source and target use the same row, so the rest of the picture stays in place: with the line
    // at 108, rows 106 and below are shown. The limit keeps the source from starting above the
    // surface.
    const double from = std::max(_line - 2, 0.0);
    r.draw_surface_part_ext(surface_, 0, from, rt::kGameWidth, kScreenBottom - from, 0, from, 1, 1, rt::c_white, 1);
  }
  r.particles().draw(system_, r);
}

void battle_death_particle::on_clean_up() {
  rt::Renderer& r = runtime().renderer();
  r.particles().system_destroy(system_);
  // Surface and mask are looked up first, because an effect that ended before start() has neither.
  if (r.surface_exists(surface_)) r.surface_free(surface_);
  if (rt::Instance* mask = runtime().find(mask_)) runtime().destroy(*mask);
}

rt::FieldRef battle_death_particle::member_field(std::string_view name) {
  rt::FieldRef own =
      rt::find_member(name, {{"sprite", &sprite}, {"scale_x", &scale_x}, {"scale_y", &scale_y}, {"_line", &_line}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
