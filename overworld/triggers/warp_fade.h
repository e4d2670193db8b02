#pragma once
// The way out of a room that the warp and the shop entrance share: a fade to a colour on the
// persistent fader, with the room music faded along when asked, then the fade back in wherever
// the game goes.
#include "runtime/fields.h"

namespace hw {

class Game;

struct WarpFade {
  double fade_in_time = 20;
  double fade_in_color = 0;
  double fade_out_time = 20;
  double fade_out_color = 0;
  bool bgm_fade = false;
  double bgm_fade_time = 20;
  double warp_wait = 0;

  // Starts the fade (and the music's); returns the frames until the move, for timer 0.
  int fade_in(Game& game) const;
  void stop_music(Game& game) const;
  void fade_out(Game& game) const;

  rt::FieldRef field(std::string_view name);
};

}  // namespace hw
