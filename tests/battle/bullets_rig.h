#pragma once
// Bullets on the real soul in an endless turn: what one frame of contact did to the player.
#include "bullets/battle_bullet.h"
#include "core/player/player_stats.h"
#include "soul_rig.h"

namespace test {

// What a frame of contact did.
enum class Hit { none, hurt, karma, drain, flash, ding, heal };

inline const char* name_of(Hit h) {
  constexpr const char* kNames[] = {"none", "hurt", "karma", "drain", "flash", "ding", "heal"};
  return kNames[static_cast<int>(h)];
}

class BulletGame : public SoulGame {
 protected:
  // The soul in an endless turn, with 10 HP, no karma and 5 frames of invincibility after a hurt.
  void start() {
    turn_with("battle_soul_red");
    ctl()._player_inv = 5;
    hw::Player_SetHp(*game, 10);
    frames(1);
  }
  // Runs one frame and tells what it did, from HP, karma, the soul's invincibility and the sounds.
  Hit one_frame() {
    const double hp = hw::Player_GetHp(*game), kr = hw::Player_GetKR(*game);
    const int dings = played("snd_ding"), heals = played("snd_item_heal");
    const double inv = soul().get_number("_inv");
    frames(1);
    const bool flashed = soul().get_number("_inv") > inv;
    if (played("snd_ding") > dings) return Hit::ding;
    if (played("snd_item_heal") > heals) return Hit::heal;
    if (hw::Player_GetKR(*game) > kr) return flashed ? Hit::karma : Hit::drain;
    if (hw::Player_GetHp(*game) < hp) return Hit::hurt;
    return flashed ? Hit::flash : Hit::none;
  }
  double hp() { return hw::Player_GetHp(*game); }
};

}  // namespace test
