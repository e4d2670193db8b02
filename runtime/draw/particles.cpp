/*
 * Simulates and draws short-lived particles. Systems and types are named by their index in two
 * vectors that only grow, and a particle keeps its type's index, so a change made through type()
 * also affects the particles already flying. burst() fills a system, each update() moves and ages
 * its particles by one step, and draw() works out colour and alpha from age without changing them.
 */
#include "runtime/draw/particles.h"

#include <cmath>
#include <numbers>

#include "runtime/random.h"
#include "runtime/render.h"

namespace rt {

int ParticleSystems::system_create() {
  systems_.emplace_back();
  return static_cast<int>(systems_.size()) - 1;
}

ParticleSystems::System* ParticleSystems::find(int system) {
  if (system < 0 || static_cast<std::size_t>(system) >= systems_.size()) return nullptr;
  System& s = systems_[static_cast<std::size_t>(system)];
  return s.alive ? &s : nullptr;
}

bool ParticleSystems::system_exists(int system) const {
  return system >= 0 && static_cast<std::size_t>(system) < systems_.size() && systems_[static_cast<std::size_t>(system)].alive;
}

void ParticleSystems::system_destroy(int system) {
  // The slot stays behind, dead and empty, and is not reused, so an old id never comes to mean
  // another system.
  if (System* s = find(system)) *s = {false, {}};
}

int ParticleSystems::type_create(ParticleType type) {
  types_.push_back(type);
  return static_cast<int>(types_.size()) - 1;
}

// The pointer is into the vector: a later type_create may move the types and leave it dangling.
ParticleType* ParticleSystems::type(int id) {
  return id >= 0 && static_cast<std::size_t>(id) < types_.size() ? &types_[static_cast<std::size_t>(id)] : nullptr;
}

void ParticleSystems::burst(int system, double x, double y, int type_id, int count, Random& random) {
  System* s = find(system);
  const ParticleType* t = type(type_id);
  if (!s || !t) return;
  for (int i = 0; i < count; ++i) {
    // Named draws keep the generator's order fixed.
    const double size = t->size_min + random.real(t->size_max - t->size_min);
    const double direction = t->direction_min + random.real(t->direction_max - t->direction_min);
    const double speed = t->speed_min + random.real(t->speed_max - t->speed_min);
    // A maximum below the minimum counts as the minimum. The life stored below is at least 1,
    // because draw divides by it.
    const int life = static_cast<int>(random.integer_range(t->life_min, std::max(t->life_min, t->life_max)));
    s->particles.push_back({type_id, x, y, size, direction, speed, 0, std::max(1, life)});
  }
}

void ParticleSystems::update(int system) {
  System* s = find(system);
  if (!s) return;
  for (Particle& p : s->particles) {
    const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
    const double r = p.direction * std::numbers::pi / 180.0;
    p.x += std::cos(r) * p.speed;
    // y grows downwards, so the sine is subtracted: direction 90 at speed 2 moves a particle up by
    // 2.
    p.y -= std::sin(r) * p.speed;
    // The increment counts from the next step on, and a slowing particle stops at 0 instead of
    // turning back.
    p.speed = std::max(0.0, p.speed + t.speed_increment);
    p.direction += t.direction_increment;
    p.size = std::max(0.0, p.size + t.size_increment);
    ++p.age;
  }
  std::erase_if(s->particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystems::draw(int system, Renderer& renderer) {
  System* s = find(system);
  if (!s) return;
  const int colour = renderer.colour();
  const double alpha = renderer.alpha();
  for (const Particle& p : s->particles) {
    const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
    // Stays below 1, since update removes a particle once its age reaches its life. At age 15 of
    // 30 it is 0.5, and a channel going from 0 to 255 gives 128.
    const double k = static_cast<double>(p.age) / p.life;
    auto mix = [k](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * k)); };
    renderer.set_colour(make_colour_rgb(mix(colour_red(t.colour_start), colour_red(t.colour_end)),
                                        mix(colour_green(t.colour_start), colour_green(t.colour_end)),
                                        mix(colour_blue(t.colour_start), colour_blue(t.colour_end))));
    renderer.set_alpha(alpha * (t.alpha_start + (t.alpha_end - t.alpha_start) * k));
    // draw_rectangle includes its far edge, hence the - 1 below: size 4 at x 10 passes 8 and 11
    // and covers 8 to 12.
    const double half = t.shape == ParticleShape::Pixel ? 0.5 : p.size / 2;
    if (t.shape == ParticleShape::Disk || t.shape == ParticleShape::Ring)
      renderer.draw_circle(p.x, p.y, half, t.shape == ParticleShape::Ring);
    else
      renderer.draw_rectangle(p.x - half, p.y - half, p.x + half - 1, p.y + half - 1, false);
  }
  renderer.set_colour(colour);
  renderer.set_alpha(alpha);
}

int ParticleSystems::count(int system) const {
  return system_exists(system) ? static_cast<int>(systems_[static_cast<std::size_t>(system)].particles.size()) : 0;
}

void ParticleSystems::clear(int system) {
  if (System* s = find(system)) s->particles.clear();
}

}  // namespace rt
