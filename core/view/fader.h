#pragma once
// The persistent veil of every screen transition: a 640x480 rectangle in `color` at `alpha`,
// drawn on the screen layer at depth -1500 (over deeper screen-layer drawings, under the world's
// labels). Timer 0 is the cut of the "black_cut" typer command: it clears the veil with a sound.
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr double kFaderDepth = -1500;

class fader : public rt::Instance {
 public:
  int color = 0;  // 24-bit, red in the low byte
  double alpha = 0;

  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// Tweens the fader's alpha linearly from START (-1: its alpha now) to TARGET over TIME frames,
// after DELAY frames, replacing its running alpha tweens. The alpha is untouched during the
// delay. False only when there is no fader.
bool Fader_Fade(Game& game, double start, double target, int time, int delay = 0);

}  // namespace hw
