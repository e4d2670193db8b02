#pragma once
// The game-selection screen's controller: one entry at a time as a card sliding in from the side,
// its title underneath, arrows, a dot row and a Quit button, all made here. Confirming an enabled
// card fades to black while the camera zooms into it, then starts the fight; Cancel or Quit go
// back to the lobby. Once a launch is under way every input is refused.
#include "runtime/audio.h"
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr double kGameSelectionDepth = -200;

class obj_game_selection : public rt::Instance {
 public:
  int choice = -1;
  int choice_min = -1, choice_max = 4;
  int choice_mg = 5;  // the first minigame entry; choice_max + 1 means none
  int phase = 0, phases = 0;
  bool quit = false;
  bool enabled = true;
  bool changing = false;
  bool starting = false;
  rt::InstanceId gameobj = rt::kNoone;
  rt::InstanceId gameobj_previous = rt::kNoone, gameobj_next = rt::kNoone;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_post_draw() override;

  // -1 Left, +1 Right (the side arrows' user event).
  void move(int step);
  // -1 Up, +1 Down (the phase arrows' user event).
  void change_phase(int step);
  // Starts the fade to black and the launch timer; QUITTING leaves for the lobby.
  void begin_launch(bool quitting, int fade_frames, double music_ms, int launch_frames);

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void warp_pointer();
  void launch();
  void draw_title();
  void draw_pictures();
};

// The selection music stream; -1 when not loaded.
rt::SoundId game_selection_music(const Game& game);

}  // namespace hw
