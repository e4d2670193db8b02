#pragma once
// The HUD under the board: name and LV, the HP bar with its karma part, the HP numbers with the
// KR label of the difficulty, and the shield bar. It also runs the karma drain and, every step,
// the shield's energy, so frames that are not drawn still count.
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_ui : public rt::Instance {
 public:
  double hp_bar_lock = -1;  // -1: the bar is as long as HP max, else that many HP units
  double color = 16777215;  // the HP text's colour in the karma layout

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The karma layout: karma on, or the fight that always shows it; a locked bar needs karma on.
bool hud_shows_karma(Game& game, bool locked);

void register_hud(Game& game);

}  // namespace hw
