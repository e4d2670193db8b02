#pragma once
// The root of every game object. Events are virtual functions; a child that needs its parent's
// behaviour calls it explicitly. Built-in fields follow the usual 2D-runtime conventions.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>

#include "runtime/class_registry.h"
#include "runtime/collision/shape_cache.h"
#include "runtime/fields.h"
#include "runtime/ids.h"
#include "runtime/instance_pool.h"
#include "runtime/sprite.h"

namespace rt {

class Instance;
class Runtime;

// A room's placed instance by room and position in its list; none for instances made in code.
struct Placement {
  int room = -1;
  int index = -1;
  bool operator==(const Placement&) const = default;
};

// Whether a or b differs from 0 (as NaN does), told from their bits with one test: motion asks it
// of every instance every frame.
inline bool either_nonzero(double a, double b) {
  return ((std::bit_cast<std::uint64_t>(a) | std::bit_cast<std::uint64_t>(b)) << 1) != 0;
}

inline constexpr int kTimerCount = 12;
inline constexpr int kUserEventCount = 16;

// An instance's timers: armed with n > 0 a timer fires once, n frames later; -1 is off. Writing
// one puts its instance on the runtime's list of armed timers, so the timer pass visits only those.
class Timers {
 public:
  int& operator[](std::size_t i);
  int operator[](std::size_t i) const { return values_[i]; }
  bool any_armed() const {
    bool armed = false;
    for (int t : values_) armed |= t > 0;
    return armed;
  }

 private:
  friend class Runtime;
  friend class InstanceLists;
  void list();

  std::array<int, kTimerCount> values_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  Instance* owner_ = nullptr;  // set once its instance is on the runtime's lists
};

class Instance : public FieldHost {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  ~Instance() override = default;

  InstanceId id() const { return id_; }
  ClassId class_id() const { return class_id_; }
  Runtime& runtime() const { return *runtime_; }
  bool exists() const { return alive_; }
  bool is_a(ClassId ancestor) const;
  // The sprite whose mask it collides with: mask_index, else its own sprite.
  SpriteId mask_sprite() const {
    const SpriteId mask = mask_index, own = sprite_index;
    return mask < 0 ? own : mask;
  }
  std::uint64_t creation_order() const { return order_; }

  // Events. The default draw draws the instance's own sprite.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_clean_up() {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_pre_draw() {}
  virtual void on_draw();
  virtual void on_post_draw() {}
  virtual void on_draw_gui() {}
  virtual void on_timer(int /*n*/) {}
  virtual void on_user(int /*n*/) {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_game_start() {}
  virtual void on_game_end() {}

  // Instances live in cache-line blocks, those of one size in creation order (instance_pool.h).
  static void* operator new(std::size_t size) { return instance_pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { instance_pool::release(block, size); }
  // A class aligned wider than a line lives on the heap.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::align_val_t align) noexcept { ::operator delete(block, align); }

  // Fields in the order of the cache lines the frame's walks read, an instance starting on a line
  // of its own: lifetime, sprite and position with the previous position (every walk, the first
  // one reads nothing else); motion, animation and the scales (motion and the reach of a query);
  // then the angle and the runtime (steps and queries); the rest after.
 public:
  SpriteId sprite_index = -1;
  SpriteId mask_index = -1;  // -1: the sprite's own mask

 private:
  bool alive_ = true;
  bool away_ = false;  // in a room kept alive while the game is elsewhere: on none of this room's lists

 public:
  bool visible = true;
  bool persistent = false;

 private:
  bool timers_listed_ = false;  // on the runtime's list of armed timers
  // The per-frame events its class handles, in a byte so the first line keeps its room.
  std::uint8_t events_ = 0;
  static_assert(kDrawEvent <= 0xFF);

 public:
  double x = 0, y = 0;
  double xprevious = 0, yprevious = 0;

 private:
  double hspeed_ = 0, vspeed_ = 0;

 public:
  double gravity = 0, friction = 0;
  double image_speed = 1;
  double image_index = 0;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;

 private:
  Runtime* runtime_ = nullptr;
  InstanceId id_ = kNoone;
  ClassId class_id_ = kNoone;
  std::uint64_t order_ = 0;

 public:
  double depth = 0;

 private:
  double speed_ = 0, direction_ = 0;

 public:
  double image_alpha = 1;
  int image_blend = 0xFFFFFF;
  double xstart = 0, ystart = 0;

  // Built-in motion: hspeed and vspeed drive it; speed and direction are kept in step with them.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void set_motion(double direction_deg, double speed);
  double gravity_direction = 270;

  Timers timer;

  // Runs one step of built-in motion (friction, gravity, then position) and image animation.
  void apply_motion(SpriteRegistry::FrameCounts frame_counts) {
    if (either_nonzero(friction, gravity)) apply_forces();
    x += hspeed_;
    y += vspeed_;
    if (image_speed != 0 && sprite_index >= 0) {
      const double frames = frame_counts.of(sprite_index);
      image_index += image_speed;
      // One lap forward, the usual case (a one-frame sprite every frame), needs no fmod.
      if (image_index >= frames && image_index < 2 * frames) image_index -= frames;
      else if (!(image_index >= 0 && image_index < frames)) wrap_image_index(frames);
    }
  }

 protected:
  FieldRef member_field(std::string_view name) override;
  void after_field_write(std::string_view name) override;

 private:
  friend class Runtime;
  friend class InstanceLists;
  friend class Timers;
  friend const collision::CachedShape& collision::current_shape(const Instance& inst);
  void sync_from_polar();
  void sync_from_cartesian();
  void apply_forces();
  void wrap_image_index(double frames);

  Placement placement_;  // the room placement that made it, so a room never places it twice
  mutable std::unique_ptr<collision::CachedShape> shape_;  // made the first time a query needs it
};

inline int& Timers::operator[](std::size_t i) {
  if (owner_ && !owner_->timers_listed_) list();
  return values_[i];
}

}  // namespace rt
