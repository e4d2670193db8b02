// The debug keys: statistics, window scale, save slot, no-death mode, and nothing while off.
#include "core/flags/flag_store.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "debug/debug_rig.h"

namespace {

using test::DebugGame;
namespace key = rt::key;

TEST_F(DebugGame, insert_toggles_debug_mode_and_off_undoes_no_death_mode) {
  ASSERT_EQ(count("obj_debug"), 1);
  EXPECT_TRUE(game->global.debug);
  // No-death mode is switched on first, so that leaving debug mode has something to undo.
  press({key::Home});
  EXPECT_TRUE(game->global.undead);
  press({key::Insert});
  EXPECT_FALSE(game->global.debug);
  EXPECT_FALSE(game->global.undead);
  press({key::Home});  // the keys sleep while debug mode is off
  EXPECT_FALSE(game->global.undead);
}

TEST_F(DebugGame, ctrl_steps_the_level_and_the_hp_maximum_follows_it) {
  struct Case {
    double lv;
    int key;
    double hp_max;
  };
  // The maxima fit 16 + 4 × the level after the step: 1 down to 0 gives 16, 18 up to 19 gives 92,
  // and 20 up to 21 gives 100. Level 20 is the exception, with 99 instead of 96.
  for (Case c : {Case{1, key::LeftCtrl, 16}, Case{18, key::RightCtrl, 92}, Case{19, key::RightCtrl, 99},
                 Case{20, key::RightCtrl, 100}}) {
    hw::Player_SetLv(*game, c.lv);
    press({c.key});
    EXPECT_EQ(hw::Player_GetHpMax(*game), c.hp_max) << c.lv;
  }
}

TEST_F(DebugGame, tab_cycles_the_window_scale_with_border_and_fullscreen_too) {
  // Three presses make a full cycle and end at scale 1 again.
  for (double expected : {1.5, 2.0, 1.0}) {
    press({key::Tab});
    EXPECT_EQ(world()._window_size, expected);
  }
  world()._window_size = 3;  // any other scale stays
  press({key::Tab});
  EXPECT_EQ(world()._window_size, 3);
}

TEST_F(DebugGame, f12_cycles_the_difficulty_with_full_hp_and_f5_switches_the_language) {
  // HP starts at 1 so that the refill by the difficulty key can be seen below.
  hw::Player_SetHp(*game, 1);
  for (double mode : {1.0, 2.0, 0.0}) {
    press({key::F1 + 11});
    EXPECT_EQ(game->global.mode, mode);
  }
  EXPECT_EQ(hw::Player_GetHp(*game), hw::Player_GetHpMax(*game));
  press({key::F1 + 4});
  EXPECT_EQ(game->global.language, 1);
  press({key::F1 + 4});
  EXPECT_EQ(game->global.language, 0);
}

TEST_F(DebugGame, page_down_starts_no_encounter_the_table_lacks) {
  const std::string here = room();
  // The prompt takes its answer from the scripted list, so the answer must be queued before the
  // key is pressed.
  answer("99");
  press({key::PageDown});
  // Thirty frames leave time for a wrongly started encounter to show itself as a room change or a
  // battle object.
  frames(30);
  EXPECT_EQ(room(), here);
  EXPECT_EQ(count("battle"), 0);
}

TEST_F(DebugGame, f_takes_only_a_whole_slot_from_0_to_9) {
  struct Case {
    const char* answer;
    int slot;
  };
  // The order matters: "10", "-1" and "2.5" must leave the 3 chosen by the first case, and "7"
  // then shows that a valid answer still works.
  for (Case c : {Case{"3", 3}, Case{"10", 3}, Case{"-1", 3}, Case{"2.5", 3}, Case{"7", 7}}) {
    answer(c.answer);
    press({'F'});
    EXPECT_EQ(hw::Flag_GetSaveSlot(*game), c.slot) << c.answer;
  }
  press({'F'});  // cancelled
  EXPECT_EQ(hw::Flag_GetSaveSlot(*game), 7);
}

TEST_F(DebugGame, numpad_minus_stops_at_zero_hp_in_no_death_mode) {
  hw::Player_SetHp(*game, 2);
  press({key::Home});
  // The key is held for more frames than there are HP, so the count has to stop at zero instead of
  // going negative.
  hold(key::NumpadSubtract);
  frames(5);
  release(key::NumpadSubtract);
  frames(1);
  EXPECT_EQ(hw::Player_GetHp(*game), 0);
  EXPECT_EQ(hw::Player_GetKR(*game), 0);
}

TEST_F(DebugGame, f3_goes_to_the_typed_room_and_ignores_unknown_names) {
  answer("room_nowhere");
  press({key::F1 + 2});
  const std::string here = room();
  answer("room_warning");
  press({key::F1 + 2});
  // Guards the last check: if the unknown name had already led to room_warning, arriving there
  // would prove nothing.
  EXPECT_NE(here, "room_warning");
  EXPECT_EQ(room(), "room_warning");
}

TEST_F(DebugGame, l_loads_the_slot_unless_its_key_is_part_of_a_held_chord) {
  const std::string here = room();
  press({'L'});  // nothing saved: nothing loads, nothing moves
  EXPECT_EQ(room(), here);
  // The room flag is set before saving, so slot 0 holds a room other than the current one and a
  // load shows as a room change.
  hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ROOM, std::string("room_warning"));
  ASSERT_TRUE(hw::Player_Save(*game, 0));
  // The slot is now filled, so it is the held J and O, not a missing save, that keep L from
  // loading.
  press({'L'}, {'J', 'O'});  // the invulnerability chord's keys
  EXPECT_EQ(room(), here);
  press({'L'});
  EXPECT_EQ(room(), "room_warning");
}

TEST_F(DebugGame, side_mouse_buttons_step_through_the_room_order_and_stop_at_its_ends) {
  auto click = [&](rt::MouseButton b) {
    // Press and release are queued together, so the click must register even though the button is
    // up again by the end of the same poll.
    platform.queue([b](rt::Runtime& r) {
      r.input().mouse_button(b, true);
      r.input().mouse_button(b, false);
    });
    frames(2);
  };
  const rt::RoomId here = game->room();
  ASSERT_GT(here, 0);
  click(rt::MouseButton::Forward);
  EXPECT_EQ(game->room(), here + 1);
  click(rt::MouseButton::Back);
  EXPECT_EQ(game->room(), here);
  // Room 0 is the first in the order, so Back has nowhere to go and must stay.
  game->room_goto(0);
  frames(1);
  click(rt::MouseButton::Back);
  EXPECT_EQ(game->room(), 0);
}

}  // namespace
