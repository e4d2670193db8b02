#pragma once
// Small bullets that add only a motion to the base: the growing ring wave (and its karma-draining
// child) and the two spinning bullets that rise or fall across the room.
#include <optional>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

// Grows both scales by `_speed` every frame; lives until the turn ends or its creator removes it.
class battle_bullet_wave : public battle_bullet {
 public:
  double _speed = 0.1;

  void on_create() override;
  void on_step() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  bool drawn_clipped() const override { return false; }
};

// Every hurt of its rule is a bare karma hit, karma fight or not, with no flash and no
// invincibility, so it drains on every frame of contact.
class battle_bullet_wave_nimbra : public battle_bullet_wave {
 protected:
  void apply_hit() override;
};

// Spins 10 degrees and moves 5 px up each frame; gone once wholly above the room.
class battle_bullet_jn : public battle_bullet {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  virtual double rise() const { return -5; }
  bool drawn_clipped() const override { return false; }

};

// The same, moving down; gone once wholly below the room.
class battle_bullet_jn1 : public battle_bullet_jn {
 protected:
  double rise() const override { return 5; }
};

// A ring wave (or `object`, a child class) at (x, y); the options left out keep the class's own.
battle_bullet_wave* Battle_MakeWave(Game& game, double x, double y, std::optional<double> type = {},
                                    std::optional<double> speed = {}, std::optional<double> scale = {},
                                    rt::ClassId object = rt::kNoone);

}  // namespace hw
