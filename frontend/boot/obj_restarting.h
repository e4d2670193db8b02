#pragma once
// The restarting screen: it puts the running services back to rest, shows a random tip, and
// 90 frames after it was made restarts the whole game. It takes no input.
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr double kRestartingDepth = -2000;
inline constexpr int kRestartingFrames = 90;

class obj_restarting : public rt::Instance {
 public:
  std::string subtitle;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// Camera, sound, fader, tweens, debug and cheat modes, speed, captions, border and touch schemes.
void reset_running_services(Game& game);

}  // namespace hw
