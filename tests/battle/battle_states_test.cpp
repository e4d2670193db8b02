// The state machine: the room start, the cycle of states with the events each moment sends, and
// the ticks of the controller's step.
#include <filesystem>

#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "core/flags/flag_store.h"
#include "core/save/player_save.h"
#include "core/util/by_name.h"
#include "core/view/fader.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class BattleStates : public BattleGame {
 protected:
  // The probe enemy answers FIGHT with a probe turn whose event 0 writes these turn settings
  // (setting 0 is the turn time).
  void fight_with_turn_settings(std::vector<std::pair<double, double>> settings) {
    // Event 8 is the enemy's cue to create its turn. Both hooks stay installed until a test
    // replaces them, so later fights in the same test reuse them.
    log().enemy_event = [this](rt::Instance&, int n) {
      if (n == 8) game->create<ProbeTurn>();
    };
    // The settings are captured by value because the hook runs long after this call has returned.
    // They are written in event 0, before the turn starts.
    log().turn_event = [this, settings](rt::Instance&, int n) {
      if (n == 0)
        for (auto [key, value] : settings) hw::Battle_SetTurnInfo(*game, key, value);
    };
  }
  void fight_with_turn_time(double time) { fight_with_turn_settings({{0, time}}); }
};

TEST_F(BattleStates, room_start_places_the_enemy_enters_the_menu_then_writes_the_checkpoint) {
  start_battle();
  // Events 0 and 1 belong to the room start, while 2 marks the entry into the menu and comes again
  // at the end of a full cycle.
  EXPECT_EQ(lines(), (Lines{"enemy1 0", "enemy1 1", "enemy1 2"}));
  EXPECT_EQ(hw::Battle_GetState(*game), 0);
  EXPECT_EQ(hw::Battle_GetNextState(*game), 1);
  EXPECT_EQ(soul().x, -100);
  EXPECT_EQ(soul().y, -100);
  EXPECT_EQ(enemy(1)->x, 320);
  EXPECT_EQ(enemy(1)->y, 240);
  EXPECT_TRUE(std::filesystem::exists("file10.ini"));
  EXPECT_TRUE(std::filesystem::exists("flag/10"));
  EXPECT_EQ(hw::Flag_GetSaveSlot(*game), 0) << "the checkpoint leaves the current slot";
  EXPECT_EQ(game->first<hw::fader>()->alpha, 1);
  frames(21);
  EXPECT_EQ(game->first<hw::fader>()->alpha, 0) << "the battle fades in over 20 frames";
}

TEST_F(BattleStates, a_fight_runs_the_states_0_to_4_and_back_with_every_event_in_order) {
  start_battle();
  // A turn time of 0 ends the turn in the step that starts it, so the cycle gets back to the menu
  // without any further call.
  fight_with_turn_time(0);
  lines().clear();
  ASSERT_TRUE(hw::Battle_EndMenu(*game));
  EXPECT_EQ(hw::Battle_GetState(*game), 1);
  frames_until([&] { return hw::Battle_GetState(*game) == 0; });
  // At each moment the enemy hears first and the turn second: enemy event 8 creates the turn,
  // which then gets its event 0, and the pairs go on as 9 and 1, 10 and 2, 11 and 3. Events 12, 13
  // and 2 reach the enemy alone, as the turn is gone by then.
  EXPECT_EQ(lines(), (Lines{"enemy1 5", "enemy1 6", "enemy1 7", "enemy1 8", "turn 0", "enemy1 9", "turn 1",
                            "enemy1 10", "turn 2", "enemy1 11", "turn 3", "enemy1 12", "enemy1 13", "enemy1 2"}));
  EXPECT_EQ(hw::Battle_GetTurnNumber(*game), 1);
  EXPECT_EQ(game->count<ProbeTurn>(), 0) << "the base turn ends itself in turn event 3";
}

TEST_F(BattleStates, the_turn_number_is_already_counted_when_the_turn_end_events_arrive) {
  start_battle();
  fight_with_turn_time(0);
  // Starting at -1 tells an event 11 that never came from one that saw an uncounted turn, which
  // would give 0.
  double seen = -1;
  // This replaces the hook from fight_with_turn_time, so it has to create the turn itself. The
  // turn hook with the time of 0 stays in place.
  log().enemy_event = [&](rt::Instance&, int n) {
    if (n == 8) game->create<ProbeTurn>();
    if (n == 11) seen = hw::Battle_GetTurnNumber(*game);
  };
  hw::Battle_EndMenu(*game);
  frames_until([&] { return hw::Battle_GetState(*game) == 0; });
  EXPECT_EQ(seen, 1);
}

TEST_F(BattleStates, a_state_entered_during_the_step_gets_its_first_tick_in_that_step) {
  start_battle();
  hw::Battle_SetTurnInfo(*game, 33, 10);  // the entry puts the soul 10 px off the centre
  hw::Battle_EndMenu(*game);
  // Events 5 and 6 were sent inside Battle_EndMenu, so clearing here leaves just what the next
  // step sends.
  lines().clear();
  frames(1);
  EXPECT_EQ(lines(), (Lines{"enemy1 7", "enemy1 8"}));
  EXPECT_EQ(hw::Battle_GetState(*game), 2);
  EXPECT_EQ(soul().x, 320) << "the state-2 block held the soul at the centre in the same step";
}

// T counts the steps after the one that starts the turn; 0 ends it in that same step.
TEST_F(BattleStates, a_turn_of_time_t_ends_t_steps_after_it_starts_and_a_negative_one_never) {
  start_battle();
  for (double time : {0.0, 1.0, 3.0, -1.0}) {
    SCOPED_TRACE(time);
    fight_with_turn_time(time);
    std::uint64_t started = 0, ended = 0;
    // The init-capture copies the hook installed just above, so the wrapper still creates the turn
    // before it records frames. Each pass installs a fresh inner hook first, which keeps wrappers
    // from stacking up.
    log().enemy_event = [&, inner = log().enemy_event](rt::Instance& e, int n) {
      inner(e, n);
      // Enemy event 10 marks the start of the turn and 11 its end. With a time of 3 the two frame
      // counts differ by 3, and with 0 they are equal.
      if (n == 10) started = game->frame_count();
      if (n == 11) ended = game->frame_count();
    };
    hw::Battle_EndMenu(*game);
    // The limit matters for the time of -1, where event 11 never arrives and the wait would
    // otherwise go on for the default 600 frames.
    frames_until([&] { return ended != 0; }, 120);
    if (time < 0) {
      EXPECT_EQ(ended, 0u);
      EXPECT_EQ(hw::Battle_GetState(*game), 3);
      EXPECT_TRUE(hw::Battle_EndTurn(*game)) << "only code ends an endless turn";
    } else {
      EXPECT_EQ(static_cast<double>(ended - started), time);
    }
    // The next pass needs the menu again, because Battle_EndMenu refuses in other states. The hook
    // also refers to this pass's locals, so its turn has to be over before they go.
    frames_until([&] { return hw::Battle_GetState(*game) == 0; });
  }
}

TEST_F(BattleStates, the_end_operations_refuse_outside_their_state_and_change_nothing) {
  start_battle();
  EXPECT_FALSE(hw::Battle_EndTurn(*game));
  EXPECT_FALSE(hw::Battle_EndTurnPreparation(*game));
  EXPECT_FALSE(hw::Battle_EndDialog(*game));
  EXPECT_EQ(hw::Battle_GetTurnNumber(*game), 0);
  EXPECT_EQ(hw::Battle_GetState(*game), 0);
  hw::Battle_EndMenu(*game);
  EXPECT_FALSE(hw::Battle_EndMenu(*game));
  EXPECT_FALSE(hw::Battle_EndTurn(*game));
  EXPECT_EQ(hw::Battle_GetState(*game), 1);
}

TEST_F(BattleStates, an_enemy_that_returns_to_the_menu_in_event_8_leaves_the_battle_in_the_menu) {
  start_battle();
  hw::destroy_by_name(*game, "battle_button");  // on page 0 the chosen button holds the soul
  log().enemy_event = [this](rt::Instance&, int n) {
    if (n != 8) return;
    // The state changes from inside the entry of state 2, which is still sending event 8. Once the
    // hook returns, the rest of that entry runs but must not overwrite the menu's state 0 or its
    // next state 1.
    hw::Battle_SetNextState(*game, 0);
    hw::Battle_GotoNextState(*game);
  };
  hw::Battle_EndMenu(*game);
  frames(1);
  EXPECT_EQ(hw::Battle_GetState(*game), 0);
  EXPECT_EQ(hw::Battle_GetNextState(*game), 1);
  EXPECT_EQ(soul().x, 320) << "the rest of the turn preparation entry still ran";
}

// The board's up side grows by 10 px a frame to 105 while the other sides get zero-frame tweens;
// the board reset brings it back, and the next menu writes the setting back to 65.
TEST_F(BattleStates, a_turn_that_sets_up_105_grows_the_board_in_4_frames_and_back) {
  start_battle();
  // The time of -1 keeps the turn running until Battle_EndTurn, so the board can be measured at
  // full size. Setting 3 is the board's up side.
  fight_with_turn_settings({{0, -1}, {3, 105}});
  hw::Battle_EndMenu(*game);
  frames(1);  // dialog ends, turn preparation starts
  std::vector<double> ups;
  // From 65 the side passes 75, 85 and 95 to reach 105 on the fourth frame, and the fifth shows
  // that it holds there.
  for (int i = 0; i < 5; ++i) {
    frames(1);
    ups.push_back(board().get_number("up"));
  }
  EXPECT_EQ(ups, (std::vector<double>{75, 85, 95, 105, 105}));
  EXPECT_EQ(hw::Battle_GetState(*game), 3);
  hw::Battle_EndTurn(*game);
  ups.clear();
  for (int i = 0; i < 4; ++i) {
    frames(1);
    ups.push_back(board().get_number("up"));
  }
  EXPECT_EQ(ups, (std::vector<double>{95, 85, 75, 65}));
  frames_until([&] { return hw::Battle_GetState(*game) == 0; });
  EXPECT_EQ(hw::Battle_GetTurnInfo(*game, 3), 65);
}

TEST_F(BattleStates, a_board_speed_of_0_resizes_the_board_at_once) {
  start_battle();
  fight_with_turn_settings({{0, -1}, {1, 400}, {10, 0}, {3, 105}, {15, 0}});
  hw::Battle_EndMenu(*game);
  // The first frame ends the dialog and enters the preparation, the second would carry the resize.
  // At 10 px a frame the up side would stand at 75 here, so 105 proves the jump.
  frames(2);
  EXPECT_EQ(board().x, 400);
  EXPECT_EQ(board().get_number("up"), 105);
}

}  // namespace
}  // namespace test
