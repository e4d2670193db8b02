#pragma once
// The caption panel: short notices stacked at the bottom of the screen over any room, in a
// translucent box with curved corners. Each caption is an instant typer that fades in, stays for
// its duration, fades out and is destroyed; the box grows and shrinks with the stack. One panel
// exists for the whole program and persists across rooms.
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr double kCaptionPanelDepth = -100;
inline constexpr const char* kCaptionPrefix = "{instant true}{alpha 1}{gui true}{scale 2}{depth -200}";
inline constexpr int kCaptionFadeFrames = 10;

class closed_captions : public rt::Instance {
 public:
  struct Caption {
    rt::InstanceId typer;
    int frames;  // left to show (live) or until destroyed (fading)
  };
  struct Queued {
    std::string text;
    int duration;
  };

  double _x = 320, _y = 400;  // centre x, and the bottom line of the text area
  double _left = 250, _right = 250;
  double _up = 20, _down = 0;
  int _color = 0;
  double _alpha_base = 0.6;
  double _alpha = 0;
  bool _showed = false;
  double _up_previous = 20;

  std::vector<Queued> _queue;
  std::vector<Caption> _list;          // live captions, oldest first
  std::vector<Caption> _list_destroy;  // captions fading out

  void queue(std::string text, int duration) { _queue.push_back({std::move(text), duration}); }

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void start_queued(Game& game);
  void count_down(Game& game);
  void expire_oldest(Game& game);
  double live_height(Game& game) const;
  void follow_height(Game& game, double total);
  void place_live(Game& game, double shown);
  void step_fading(Game& game);
  void fade_panel(Game& game);
};

// Queues a caption (typer markup; `&` breaks a line) on every caption panel. True even when no
// panel exists, in which case nothing happens.
bool CC_Add(Game& game, std::string text, int duration = 60);

}  // namespace hw
