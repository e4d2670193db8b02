#pragma once
// The Brom core fight run headless from its encounter, with the turn, the enemy and the music at
// hand, and the ways a script moves through it: to a turn frame, past a bubble, onto the button.
#include <gtest/gtest.h>

#include "battle/battle_dialog_enemy.h"
#include "battle/menu/battle_button.h"
#include "battle/soul_calls.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/turn.h"
#include "runtime/input/key_codes.h"
#include "support/fight_harness.h"

namespace test {

inline constexpr int kC = 67, kSpace = 32;

class BromRig : public ::testing::Test {
 protected:
  FightRun run;

  hw::Game& game() { return run.game(); }
  // The soul takes every hit and lives. The harness's `undead` lasts only in debug mode (the
  // debug object clears it in every step otherwise), so the invulnerability cheat stands in.
  void survive() { game().global.jolt = true; }
  hw::battle_brom_core_turn0* turn() { return game().first<hw::battle_brom_core_turn0>(); }
  hw::battle_enemy_brom_core* enemy() { return game().first<hw::battle_enemy_brom_core>(); }
  double timer() { return turn() ? turn()->frame_timer : -2; }
  int bubbles() { return game().count(game().classes().id_of<hw::battle_dialog_enemy>()); }
  double track() { return game().audio().position(enemy()->music.bgm); }
  hw::battle_button_fight* button() { return game().first<hw::battle_button_fight>(); }

  // Frames until the turn's counter reads `frame`.
  int to_frame(double frame, int limit = 12000) {
    return run.frames_until([&] { return !turn() || turn()->frame_timer >= frame; }, limit);
  }
  // Straight to the frame before `frame` of the timeline, then one step into it; the intro
  // bubble goes, as the fade at frame 1500 takes it.
  void jump_to(double frame) {
    to_frame(0);
    hw::destroy_bubbles(game());
    turn()->frame_timer = frame - 1;
    run.frames(1);
  }
  // Confirms every page, as it comes, until no bubble is left.
  void confirm_bubbles() {
    for (int n = 0; n < 400 && bubbles() > 0; ++n) {
      run.press(rt::key::Z);
      run.frames(8);
    }
  }
  // The closing speech read to its end and the button moved into the box.
  void to_button_in_box() {
    jump_to(10480);
    run.frames(2);
    confirm_bubbles();
    run.frames(241);
  }
  void put_soul_on_button() {
    rt::Instance* soul = hw::soul_of(game());
    soul->x = button()->x;
    soul->y = button()->y;
  }
};

// The fight from its encounter, without the intro.
class BromFight : public BromRig {
 protected:
  void SetUp() override { run.start_encounter(2); }
};

}  // namespace test
