#pragma once
// The battle's own veil at depth -400: over the background, the enemies, the HUD and the buttons,
// under the board, the bullets, the text boxes and the soul.
#include "runtime/instance.h"

namespace hw {

class Game;

class battle_fader : public rt::Instance {
 public:
  int color = 0;
  double alpha = 0;

  void on_create() override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// Tweens the battle fader's alpha linearly from where it stands to ALPHA over FRAMES frames.
bool Battle_FadeFader(Game& game, double alpha, int frames);

}  // namespace hw
