#pragma once
// The rotating ring (`oRoundBone`) and its ray bones (`battle_bone_rd`). One frame after it is
// made (timer 0) the ring makes `_bones_num` rays; from the next frame on (timer 1, re-armed every
// frame) it turns by 1.5 degrees and sets each ray's base on the circle of radius 130 round the
// board's centre of that frame, pointing inward, `_bones_length` long. The ring itself draws and
// hurts nothing. A turn may stop both timers, change `_bones_num` and arm timer 0 again.
#include <vector>

#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class oRoundBone : public battle_bullet {
 public:
  double _bones_num = 30;
  double _bones_angle = 0;
  double _bones_length = 0;
  double _bones_enabled = 1;
  std::vector<rt::InstanceId> _bones_inst;  // the rays, in creation order
  double _spr_bone_body = -1;
  double _bone_end = -1;

  static constexpr double kRadius = 130;
  static constexpr double kTurn = 1.5;  // degrees per frame

  void on_create() override;
  void on_step() override {}
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override {}

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void make_rays();
  void place_rays();
};

// A bone drawn from its base point (`x`, `y`) along `dir` for `length` px, tested by a strip mask
// turned to `dir` and stretched to `length`. Clipped to the board at depth -500, or drawn over it
// at -800 while `outside` is set.
class battle_bone_rd : public battle_bullet {
 public:
  double length = 60;
  double dir = 90;
  bool auto_destroy = true;
  double auto_destroy_dir = -1;  // the side whose crossing removes it: 0, 90, 180, 270; -1 none
  bool no_bottom = false;
  double time = -1;  // frames left to live; -1 unlimited
  bool outside = false;
  double _spr_bone_body = -1;
  double _bone_end = -1;

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  int tint() const override;

 private:
  void fit_mask();
  bool soul_touched();
  bool gate_lets_through(const rt::Instance& soul) const;
  bool left_by_its_side() const;
};

void register_round_bones(Game& game);

}  // namespace hw
