#pragma once
// The Ravu cutscene in room_ravu_vexa: the intro music with a shaking figure, a taunt, a purple
// strip and white flashes, then the battle at frame 925, or the frame after C is pressed.
#include "fights/common/music_clock.h"
#include "runtime/instance.h"

namespace hw {

class Game;

class ravu_vexa : public rt::Instance {
 public:
  double spr = 2;         // frame of spr_ravu
  MusicClock music;       // `main_audio` and `audio`, a running sum from creation
  rt::InstanceId a = rt::kNoone, aa = rt::kNoone;  // the skip hint and the taunt

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void flash_white();
  void turn_purple();
  void shake();
  void fade_to_white();
  void start_battle();
};

// The cutscene's room, entered from the game-selection screen.
void add_room_ravu_vexa(Game& game);

}  // namespace hw
