// Trigger areas: when enter and leave fire, and what the warp, the shop door and the battle
// area do with the player.
#include <cmath>

#include "core/music/bgm.h"
#include "overworld/triggers/trigger_warp.h"
#include "trigger_rig.h"

namespace test {
namespace {

using Triggers = TriggerGame;

TEST_F(Triggers, enter_fires_until_latched_and_leave_once_after_for_the_matching_characters_only) {
  enter_with_warp_target();
  struct Case {
    const char* name;
    bool latching;
    double user_char, char_id;
    int enters, leaves;
  };
  // With user_char 0, a probe whose char_id is -1 is ignored and one with 0 counts. Without the
  // latch, enter fires in 3 + 2 = 5 frames of overlap, and leave never fires because it needs the
  // latch.
  const Case cases[] = {
      {"latching, anyone", true, -1, -1, 1, 1},
      {"not latching: every frame of overlap", false, -1, -1, 5, 0},
      {"another character's area", true, 0, -1, 0, 0},
      {"its own character", true, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear_room();
    auto* area = make_area<CountingTrigger>(100, 100);
    area->latching = c.latching;
    area->user_char = c.user_char;
    TalkProbe* probe = make_probe(300, 300);
    probe->char_id = c.char_id;
    // The probe goes in for 3 frames, out for 2, in for 2 and out for 1; the area covers 100 to
    // 120 on both axes. A latching area enters in the first frame and leaves in the fourth, and
    // the second visit adds nothing.
    for (auto [x, n] : {std::pair{105.0, 3}, {300.0, 2}, {105.0, 2}, {300.0, 1}}) {
      probe->x = probe->y = x;
      frames(n);
    }
    EXPECT_EQ(area->enters, c.enters);
    EXPECT_EQ(area->leaves, c.leaves);
    EXPECT_EQ(area->depth, -100);
    game->destroy(*area);
  }
}

TEST_F(Triggers, a_room_kept_alive_keeps_its_latched_triggers) {
  enter_with_warp_target();
  auto* area = make_area<CountingTrigger>(100, 100);
  TalkProbe* probe = make_probe(105, 105);
  frames(1);
  const rt::RoomId here = game->room();
  // This has to be set before the room is left. It keeps the area and the probe alive while the
  // other room runs, so both pointers can be used after the return.
  game->set_room_persistent(here, true);
  game->room_goto(game->room_find(kWarpTarget));
  frames(2);
  game->room_goto(here);
  // The probe still stands in the area, so a lost latch would fire enter again and make the count
  // 2.
  frames(2);
  ASSERT_TRUE(area->exists());
  EXPECT_EQ(area->enters, 1) << "still latched";
  probe->x = 300;
  frames(1);
  EXPECT_EQ(area->leaves, 1);
}

// Both pointers belong to the latest step_in. After a completed warp the player has to be looked
// up again, since the target room has its own.
struct Warp : TriggerGame {
  hw::char_player* player = nullptr;
  hw::trigger_warp* warp = nullptr;

  // The player stepping into a warp to the target room, in the frame this returns from.
  void step_in(const std::function<void(hw::trigger_warp&)>& set = {}) {
    clear_room();
    warp = make_area<hw::trigger_warp>(100, 100);
    warp->target_room = game->room_find(kWarpTarget);
    // The settings are applied before a frame runs with the player inside, so the warp already has
    // them when it fires.
    if (set) set(*warp);
    player = make_player(110, 300);
    player->dir = 90;
    // One frame passes with the player outside, at y = 300. The move to 110 then makes the next
    // frame the first one of overlap.
    frames(1);
    player->y = 110;
    frames(1);
  }
};

TEST_F(Warp, the_screen_darkens_for_20_frames_the_room_changes_in_the_21st_and_lightens_for_20_more) {
  enter_with_warp_target();
  step_in();
  EXPECT_FALSE(player->_moveable_warp);
  EXPECT_TRUE(warp->_triggered);
  std::vector<double> alphas;
  // i counts from 0, so i = 20 is the 21st frame, the first one in the new room.
  for (int i = 0; i < 40; ++i) {
    frames(1);
    alphas.push_back(alpha());
    EXPECT_EQ(room(), i < 20 ? test::kTestRoom : kWarpTarget) << i;
  }
  // The first frame gives 1 / 20 = 0.05 and the twentieth, i = 19, reaches full darkness at 1.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(alphas[static_cast<std::size_t>(i)], (i + 1) / 20.0, 1e-9) << i;
  // The fade back starts in the frame of the change, before that frame's tween step.
  for (int i = 20; i < 40; ++i) EXPECT_NEAR(alphas[static_cast<std::size_t>(i)], (39 - i) / 20.0, 1e-9) << i;
}

TEST_F(Warp, the_landing_takes_the_landmark_and_the_facing_or_keeps_what_the_player_has) {
  enter_with_warp_target();
  struct Case {
    const char* name;
    double landmark, player_dir;
    double x, y, dir;
  };
  const Case cases[] = {
      {"landmark and facing", 3, 180, 50, 60, 180},
      {"-1 keeps the facing", 3, -1, 50, 60, 90},
      {"-1 keeps the placed position", -1, 0, 10, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before ended in the target room, so each one first returns, and the frame lets the
    // room change happen.
    game->room_goto(game->room_find(kTestRoom));
    frames(1);
    step_in([&](hw::trigger_warp& w) {
      w.target_landmark = c.landmark;
      w.player_dir = c.player_dir;
    });
    frames(21);
    ASSERT_EQ(room(), kWarpTarget);
    hw::char_player* landed = hw::find_char_player(*game);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->x, c.x);
    EXPECT_EQ(landed->y, c.y);
    EXPECT_EQ(landed->dir, c.dir);
    EXPECT_TRUE(landed->_moveable_warp) << "a new player with every lock open";
    // temp_flag falls back to -99 for a missing value, so -1 here is a stored reset and not the
    // fallback.
    EXPECT_EQ(temp_flag(hw::FLAG_TEMP::WARP_LANDMARK), -1) << "read and reset by the landing";
    EXPECT_EQ(temp_flag(hw::FLAG_TEMP::WARP_DIR), -1);
  }
}

TEST_F(Warp, leaving_early_still_warps_and_a_music_fade_stops_the_room_music_at_the_change) {
  enter_with_warp_target();
  hw::BGM_Play(*game, 0, static_cast<rt::SoundId>(game->global.get_number("_bgm_bird")));
  step_in([](hw::trigger_warp& w) {
    w.fade.bgm_fade = true;
    w.fade.warp_wait = 4;
  });
  // The player walks out right after the warp has latched; the fade and the room change no longer
  // depend on the overlap.
  player->y = 300;
  frames(24);
  EXPECT_TRUE(hw::BGM_IsPlaying(*game, 0));
  EXPECT_EQ(room(), test::kTestRoom);
  frames(1);
  EXPECT_EQ(room(), kWarpTarget) << "20 frames of fade, 4 of waiting, then the change";
  EXPECT_FALSE(hw::BGM_IsPlaying(*game, 0));
}

TEST_F(Warp, a_warp_to_a_missing_room_only_latches) {
  enter_with_warp_target();
  // 999 names no room, -5 is negative, and 1e300 and NaN fit no integer type, for which C++ leaves
  // the conversion undefined.
  for (double missing : {999.0, -5.0, 1e300, std::nan("")}) {
    SCOPED_TRACE(missing);
    step_in([missing](hw::trigger_warp& w) { w.target_room = missing; });
    EXPECT_TRUE(warp->_triggered);
    // The lock must stay open: with no room change to follow, nothing would give the player
    // control back.
    EXPECT_TRUE(player->_moveable_warp);
    // 30 frames go well past the 21st, in which a working warp would have changed the room.
    frames(30);
    EXPECT_EQ(room(), test::kTestRoom);
    EXPECT_EQ(alpha(), 0);
  }
}

}  // namespace
}  // namespace test
