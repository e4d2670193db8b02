#pragma once
// The quit dialog: Return, Back to Menu or Quit Game, the last two behind an "Are you sure?"
// panel. While it is open the player is held and the sounds that were playing stay paused; a
// confirmed leave fades to black over 30 frames, holds black for 30 more and then goes.
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/instance.h"

namespace hw {

namespace ESC_CHOICE {
inline constexpr int RETURN = 0, BACK_TO_MENU = 1, QUIT_GAME = 2;
}  // namespace ESC_CHOICE

namespace ESC_SCREEN {
inline constexpr int CHOOSING = 0, CONFIRMING = 1;
}  // namespace ESC_SCREEN

inline constexpr int kEscFadeFrames = 30;
inline constexpr int kEscBlackFrames = 30;

class ui_esc : public rt::Instance {
 public:
  std::string _prefix;
  rt::InstanceId inst = rt::kNoone;
  int choice = ESC_CHOICE::RETURN;
  int screen = ESC_SCREEN::CHOOSING;
  bool temp = false;   // fading to black, not there yet
  bool temp1 = false;  // the fade has started: no more input

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;  // 0: black long enough, leave
  void on_destroy() override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void step_choosing();
  void step_confirming();
  void step_fade();
  void leave();
  void draw_confirmation() const;

  // The voices this dialog paused, and only those, are resumed when it closes: sounds others had
  // paused stay paused.
  std::vector<rt::VoiceId> paused_;
  // Frames since the fade began, counted here so that a fader retargeted by anyone else cannot
  // keep the dialog from ever leaving.
  int fade_frames_ = 0;
};

}  // namespace hw
