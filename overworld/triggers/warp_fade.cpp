/*
 * Drives the shared fader and the music for a change of place. The owner calls `fade_in`, waits
 * the number of frames it returns, then calls `stop_music`, moves the game and calls `fade_out`.
 */
#include "overworld/triggers/warp_fade.h"

#include "core/game.h"
#include "core/music/bgm.h"
#include "core/view/fader.h"

namespace hw {
namespace {

void set_fader_colour(Game& game, double colour) {
  // Without a fader instance the colour is dropped quietly.
  if (fader* f = game.first<fader>()) f->color = static_cast<int>(colour);
}

}  // namespace

int WarpFade::fade_in(Game& game) const {
  set_fader_colour(game, fade_in_color);
  Fader_Fade(game, -1, 1, static_cast<int>(fade_in_time));
  if (bgm_fade) BGM_SetVolume(game, 0, 0, bgm_fade_time);
  // The extra frame puts the move after the fade has run its length: the defaults give 20 + 0 + 1
  // = 21. Fractions are cut off after the sum.
  return static_cast<int>(fade_in_time + warp_wait + 1);
}

void WarpFade::stop_music(Game& game) const {
  if (bgm_fade) BGM_Stop(game, 0);
}

void WarpFade::fade_out(Game& game) const {
  set_fader_colour(game, fade_out_color);
  Fader_Fade(game, -1, 0, static_cast<int>(fade_out_time));
}

rt::FieldRef WarpFade::field(std::string_view name) {
  return rt::find_member(name, {{"fade_in_time", &fade_in_time},
                                {"fade_in_color", &fade_in_color},
                                {"fade_out_time", &fade_out_time},
                                {"fade_out_color", &fade_out_color},
                                {"bgm_fade", &bgm_fade},
                                {"bgm_fade_time", &bgm_fade_time},
                                {"warp_wait", &warp_wait}});
}

}  // namespace hw
