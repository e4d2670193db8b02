/*
 * Drives a turn from battle events, timers and a timeline of rows. The event hooks run first and
 * may set the board, the generators and the timeline; on_step then advances the chosen clock and
 * fires the matching rows. Timer events go to the generators, and clean_up gathers the usual
 * closing work for ended().
 */
#include "fights/common/fight_turn.h"

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/view/camera.h"
#include "fights/common/turn_helpers.h"

namespace hw {

namespace {
enum TurnInfo { kLength = 0, kUp = 3, kDown = 4, kLeft = 5, kRight = 6 };
}

void fight_turn::on_step() {
  Game& game = game_of(*this);
  const bool turn_state = Battle_GetState(game) == BATTLE_STATE::TURN;
  switch (clock_) {
    case TurnClock::Frames:
      if (turn_state) {
        // The count goes up before the rows are tested, so a count of -1 becomes 0 and at(0, ...)
        // fires on the first turn step. before_timeline runs between the two and sees the new
        // count.
        frame_timer += 1;
        before_timeline();
        timeline_.fire(frame_timer);
      }
      break;
    case TurnClock::EveryStep:
      frame_timer += 1;
      before_timeline();
      timeline_.fire(frame_timer);
      break;
    case TurnClock::TurnTime:
      if (turn_state) timeline_.fire(Battle_GetTurnTime(game));
      break;
  }
  // A timeline row may have destroyed this turn, in which case each_step must not run.
  if (exists()) each_step();
}

void fight_turn::on_timer(int n) { generators.fire(n); }

void fight_turn::on_user(int n) {
  switch (n) {
    case TURN_EVENT::PREPARATION_START: prepare(); break;
    case TURN_EVENT::PREPARATION_END: prepared(); break;
    case TURN_EVENT::TURN_START: started(); break;
    case TURN_EVENT::TURN_END: ended(); break;
    default: break;
  }
  // The base comes last because it destroys the turn at TURN_END, and ended() still needs the turn
  // alive. Events without a hook reach the base too.
  battle_turn::on_user(n);
}

void fight_turn::set_turn(const TurnSetup& setup) {
  Game& game = game_of(*this);
  Battle_SetTurnInfo(game, kLength, setup.length);
  Battle_SetTurnInfo(game, kUp, setup.up);
  Battle_SetTurnInfo(game, kDown, setup.down);
  Battle_SetTurnInfo(game, kLeft, setup.left);
  Battle_SetTurnInfo(game, kRight, setup.right);
}

// The bubble adds its own prefix and its closing pause and end.
battle_dialog_enemy* fight_turn::say(const std::string& markup, double x, double y) {
  auto* bubble = game_of(*this).create<battle_dialog_enemy>(x, y);
  bubble->text = markup;
  return bubble;
}

void fight_turn::timeline(TurnClock clock, std::vector<TimelineRow> rows) {
  // Clock and rows are replaced together, since a row's keys have meaning only on its own clock.
  // frame_timer is not reset, so a later call carries on from the current count.
  clock_ = clock;
  timeline_ = Timeline(std::move(rows));
}

double fight_turn::clock_key() const {
  return clock_ == TurnClock::TurnTime ? Battle_GetTurnTime(game_of(*this)) : frame_timer;
}

void fight_turn::clean_up(const TurnCleanUp& what) {
  Game& game = game_of(*this);
  if (what.red_soul) ::hw::red_soul(game);
  if (what.menu_dialog) Battle_SetMenuDialog(game, in_language(game, *what.menu_dialog));
  // Pieces that are already gone are skipped, so the list may hold stale ids.
  for (rt::InstanceId id : what.remove)
    if (rt::Instance* inst = game.find(id)) game.destroy(*inst);
  if (what.camera) Camera_Reset(game);
}

}  // namespace hw
