/*
 * Toggles two global modes by key chord and carries out their per-frame effects. The chord
 * functions only flip the mode and announce it; the apply and key functions test the mode on each
 * call and return at once when it is off.
 */
#include "core/world/cheat_chords.h"

#include <initializer_list>

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "core/util/language.h"
#include "core/world/world.h"
#include "text/closed_captions.h"

namespace hw {

namespace {

// The held keys may go down in any order, but the last must be newly pressed, so keeping the chord
// down does not toggle again.
bool chord(const rt::Input& in, std::initializer_list<int> held, int pressed) {
  for (int key : held)
    if (!in.key_held(key)) return false;
  return in.key_pressed(pressed);
}

constexpr int key_of(char letter) { return letter; }  // letters go by their capital's code

}  // namespace

void chord_speed_change(world& w) {
  Game& game = w.game();
  if (!chord(game.input(), {key_of('T'), key_of('A')}, key_of('S'))) return;
  if (!game.global.tas) {
    play_sound(game, "snd_save");
    game.global.tas = true;
  } else {
    game.global.tas = false;
    game.set_frame_rate(kNormalFrameRate);
  }
}

void chord_invulnerability(world& w) {
  Game& game = w.game();
  if (!chord(game.input(), {key_of('J'), key_of('O'), key_of('L')}, key_of('T'))) return;
  // Flipped before the caption is chosen, so the text tells the new state.
  game.global.jolt = !game.global.jolt;
  play_sound(game, "snd_save");
  if (game.global.jolt) CC_Add(game, pick_text(game, "Jolt v114.514 Installed", "Jolt v114.514 已注入"));
  else CC_Add(game, pick_text(game, "Jolt v114.514 Uninstalled", "Jolt v114.514 已卸载"));
}

void apply_invulnerability(world& w) {
  Game& game = w.game();
  if (!game.global.jolt) return;
  game.global.debug = false;
  game.global.undead = false;
  Player_SetKR(game, 0);
  Player_SetHp(game, Player_GetHpMax(game));
}

void speed_change_keys(world& w) {
  Game& game = w.game();
  if (!game.global.tas) return;
  // The runtime keeps the rate at 1 or above: a rate of 0 would divide by zero in the music
  // fades and stall the game.
  if (game.input().key_held(rt::key::LeftAlt)) game.set_frame_rate(game.frame_rate() - 1);
  // The rate is read again here, so holding both keys cancels out: 60, 59, 60.
  if (game.input().key_held(rt::key::RightAlt)) game.set_frame_rate(game.frame_rate() + 1);
}

}  // namespace hw
