#pragma once
// Particle systems: types describe a particle's look and motion over its life; a burst makes
// particles of a type at a point; update moves them one step; draw puts them on the target.
#include <cstdint>
#include <vector>

namespace rt {

class Random;
class Renderer;

enum class ParticleShape { Pixel, Square, Disk, Ring };

struct ParticleType {
  ParticleShape shape = ParticleShape::Pixel;
  double size_min = 1, size_max = 1, size_increment = 0;
  int colour_start = 0xFFFFFF, colour_end = 0xFFFFFF;
  double alpha_start = 1, alpha_end = 1;
  int life_min = 30, life_max = 30;  // steps
  double direction_min = 0, direction_max = 360, direction_increment = 0;  // degrees, counter-clockwise
  double speed_min = 0, speed_max = 0, speed_increment = 0;
};

class ParticleSystems {
 public:
  int system_create();
  void system_destroy(int system);
  bool system_exists(int system) const;
  int type_create(ParticleType type);
  ParticleType* type(int id);
  void burst(int system, double x, double y, int type, int count, Random& random);
  void update(int system);
  void draw(int system, Renderer& renderer);
  int count(int system) const;
  void clear(int system);

 private:
  struct Particle {
    int type;
    double x, y, size, direction, speed;
    int age, life;
  };
  struct System {
    bool alive = true;
    std::vector<Particle> particles;
  };
  System* find(int system);
  std::vector<System> systems_;
  std::vector<ParticleType> types_;
};

}  // namespace rt
