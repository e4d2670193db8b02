#pragma once
// The beam a blaster fires: a pulsing band from the blaster's back across the screen. It never
// moves by itself (its blaster places and lengthens it), hurts while its alpha is at least 0.6
// and is drawn on the screen, unclipped by the board.
#include "bullets/battle_bullet.h"
#include "core/game.h"

namespace hw {

class Game;

class battle_bullet_beam : public battle_bullet {
 public:
  double xscale = 2;  // width base
  double a = 0;       // phase of the width pulse, radians
  double aim = 1;     // 1 while pulsing, -1 once it fades
  double scaleE = 0;
  double db = 0;  // fade over 20 frames instead of 15
  bool shake = true;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  int tint() const override;
};

// The tint of a blaster's type; other types keep `last`.
int blaster_tint(double type, int last);

// The shake of a beam or a line bomb firing.
void shake_for_firing(Game& game);

}  // namespace hw
