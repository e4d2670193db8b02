#pragma once
// The root of every bullet. While it overlaps the soul it calls the soul every frame; the soul,
// unless invincible, calls back its user event 0, which runs the hit rule (user event 15, also
// run by its timer 0) at most once a frame, however many ways it is raised. User event 1 ends the
// turn's bullets: the base destroys itself, and a bullet that must outlive the turn overrides it. `type`: 0 white hurts, 1 blue hurts only while
// a direction is held, 2 orange only while none is, 3 green heals.
#include <cstdint>

#include "runtime/instance.h"

namespace hw {

namespace BULLET_TYPE {
inline constexpr int WHITE = 0;
inline constexpr int BLUE = 1;
inline constexpr int ORANGE = 2;
inline constexpr int GREEN = 3;
}  // namespace BULLET_TYPE

class battle_bullet : public rt::Instance {
 public:
  double type = BULLET_TYPE::WHITE;
  double damage_multipy = 1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // The tint of each type when drawn; a type without one keeps the tint it has.
  virtual int tint() const;
  // Drawn into the board's surface, so clipped to the board; kinds drawn outside it answer false.
  virtual bool drawn_clipped() const { return true; }
  // What user event 15 does; the guard around it keeps it to once a frame.
  virtual void apply_hit();
  // Calls the soul when the bullet's own mask at its place overlaps it.
  void touch_test();

 private:
  void hit_once_this_frame();
  std::uint64_t hit_frame_ = UINT64_MAX;
};

// The bullet's tint by type, or `keep` for a type without one.
int tint_of_type(double type, int keep);

// Class ids the bullets look up every frame, found once when the bullets register.
struct BulletClasses {
  rt::ClassId soul = rt::kNoone;
  rt::ClassId yellow_shot = rt::kNoone;
};

// What the green soul's shields act on: an enabled one of the shield's type is destroyed by it.
class battle_bullet_shieldable : public battle_bullet {
 public:
  bool enable = true;

  void on_create() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  int tint() const override;
};
int shieldable_tint(double type, int keep);  // blue for type 1, pink for 2, else `keep`

// Cancels the yellow soul's shots: one it overlaps goes, and this bullet with it.
class battle_bullet_hit : public battle_bullet {
 public:
  void on_step() override;

 protected:
  int tint() const override;
  // Removes the first yellow shot it overlaps, and itself with it.
  void shot_test();
};
int yellow_tint();

}  // namespace hw
