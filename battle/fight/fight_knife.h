#pragma once
// The stock FIGHT attack: an aim line that waits near one edge of the board, then sweeps across
// it; Confirm stops it and the distance from the centre sets the damage. No strike before the
// miss line gives a miss and the menu starts again.
#include "battle/menu/menu_fight.h"

namespace hw {

class battle_menu_fight_knife : public battle_menu_fight {
 public:
  double _dir = 0;  // 0: the aim moves rightward, 180: leftward
  bool _input_acceptable = false;
  double _aim_x = 0, _aim_x_1 = 0;
  double _aim_image = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;
  double aim_position() const { return _dir == 0 ? _aim_x : _aim_x_1; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void place_soul();
  void miss();
  void strike();
};

}  // namespace hw
