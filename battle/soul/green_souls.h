#pragma once
// The green modes: the soul stands still and turns one or two shields, which destroy the
// shieldable bullets of their own type that come at the side they face.
#include <string_view>

#include "battle/soul/battle_soul.h"

namespace hw {

class battle_soul_green_base : public battle_soul {
 public:
  double shields = 1;  // read once, when the shields are made
  double shield1 = rt::kNoone, shield2 = rt::kNoone;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  explicit battle_soul_green_base(bool reversed) : reversed_(reversed) {}
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void make_shields();
  void turn_shields();

  bool reversed_;
};

struct battle_soul_green : battle_soul_green_base {
  battle_soul_green() : battle_soul_green_base(false) {}
};
struct battle_soul_green_aqua : battle_soul_green_base {
  battle_soul_green_aqua() : battle_soul_green_base(true) {}
};

// Angle 0 faces the soul's upper side, 90 the left, 180 the lower, 270 the right. Blocks
// shieldable bullets of type 1; frame 1 is the flash after a block.
class battle_soul_green_shield1 : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  virtual double blocked_type() const { return 1; }
  virtual double start_angle() const { return 0; }

 private:
  void block_bullets();
  void disable_bullets();
};

class battle_soul_green_shield2 : public battle_soul_green_shield1 {
 protected:
  double blocked_type() const override { return 2; }
  double start_angle() const override { return 180; }
};

void register_green_souls(Game& game);

}  // namespace hw
