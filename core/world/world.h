#pragma once
// The one controller that lives for the whole run: start-up, the per-frame services, the global
// hotkeys and cheat modes, the HUD labels and the shutdown. It stands in the first room, is
// persistent, and has no parent and no user events.
#include <string>

#include "runtime/instance.h"
#include "runtime/render.h"

namespace hw {

class Game;

inline constexpr const char* kGameCaption = "HarrowickEngine";
inline constexpr double kWorldDepth = -2000;
inline constexpr int kStartTimer = 0;
inline constexpr int kStartFrames = 30;

class world : public rt::Instance {
 public:
  double volume = 1;        // master volume 0..1
  double _window_size = 1;  // window scale 1, 1.5 or 2
  double _time = 0;         // frames of the play-time clock
  double _frame_skip = 0;   // frames skipped so far under frame skip
  double quitting_timer = 0;
  std::string quitting_text;

  // The pointer picture last asked of the window, so it is set only when it changes.
  rt::CursorKind _cursor = rt::CursorKind::Default;

  void on_create() override;
  void on_game_start() override;
  void on_timer(int n) override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw_gui() override;
  void on_game_end() override;

  Game& game() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

// The world controller, or null when the game runs without one.
world* world_of(Game& game);

}  // namespace hw
