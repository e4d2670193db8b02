/*
 * Runs the flee as a one-way sequence across two handlers: the step moves the figure until it is
 * outside the room, then starts both fades and arms timer 0, whose handler ends the dialog and the
 * music. The fades take 18 frames and the timer 20, so both have finished before the music is
 * stopped.
 */
#include "battle/battle_result_flee.h"

#include "battle/dialog_ops.h"
#include "battle/soul_calls.h"
#include "core/game.h"
#include "core/music/bgm.h"
#include "core/music/sound_effects.h"
#include "core/view/fader.h"
#include "runtime/collision/collision.h"

namespace hw {

namespace {

constexpr double kRunSpeed = 1.5;
constexpr int kClearDelay = 20;
constexpr int kFadeFrames = 18;

}  // namespace

void battle_result_flee::on_create() {
  Game& game = game_of(*this);
  depth = -900;
  sprite_index = game.sprites().find("spr_battle_soul_red");
  image_speed = 0.5;
  if (const rt::Instance* soul = soul_of(game)) {
    x = soul->x;
    y = soul->y;
  }
  play_sound(game, "snd_flee");
}

void battle_result_flee::on_step() {
  x -= kRunSpeed;
  // `_ended` lets this part run once; without it every later step outside the room would set the
  // timer back to 20 and restart the fades.
  if (_ended || !rt::is_outside_room(*this)) return;
  Game& game = game_of(*this);
  _ended = true;
  timer[0] = kClearDelay;
  Fader_Fade(game, -1, 1, kFadeFrames);
  BGM_SetVolume(game, 5, 0, kFadeFrames);
}

void battle_result_flee::on_timer(int n) {
  if (n != 0) return;
  Game& game = game_of(*this);
  Battle_SetDialog(game);
  BGM_Stop(game, 5);
}

rt::FieldRef battle_result_flee::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_ended", &_ended}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw
