/*
 * Drives demo recording and playback through the Demo_ functions, one headless frame at a time,
 * and checks their return values, the stored data and the input states the game sees. The usual
 * path is to list the inputs, start recording, run frames, and stop, which stores the recording in
 * a flag; playback then reads that flag. Pausing, room changes, damaged data and the end of the
 * game are tried along this path. The last tests count the frames in which the status icons are
 * drawn.
 */
#include <string>

#include "demo/demo_fixture.h"
#include "runtime/files/byte_buffer.h"
#include "runtime/input/key_codes.h"

namespace {

using hw::Game;
namespace INPUT = hw::INPUT;
namespace INPUT_STATE = hw::INPUT_STATE;

using DemoControl = test::DemoGame;

TEST_F(DemoControl, the_input_list_is_ordered_unique_and_frozen_while_recording) {
  record_inputs({INPUT::CONFIRM, INPUT::LEFT, INPUT::MENU});
  EXPECT_FALSE(hw::Demo_AddInput(game, INPUT::LEFT)) << "duplicate";
  // Input codes take one byte each, so 255 is the largest that fits.
  EXPECT_FALSE(hw::Demo_AddInput(game, 256)) << "does not fit the recording's byte";
  EXPECT_FALSE(hw::Demo_RemoveInput(game, INPUT::UP)) << "not listed";
  EXPECT_TRUE(hw::Demo_RemoveInput(game, INPUT::LEFT));
  EXPECT_EQ(hw::Demo_GetInputNumber(game), 2);
  EXPECT_EQ(hw::Demo_GetInput(game, 0), INPUT::CONFIRM);
  // Removing LEFT closes the gap: MENU moves from index 2 to 1, and index 2 then gives -1 like any
  // other index out of range.
  EXPECT_EQ(hw::Demo_GetInput(game, 1), INPUT::MENU);
  EXPECT_EQ(hw::Demo_GetInput(game, 2), -1);
  EXPECT_EQ(hw::Demo_GetInput(game, -1), -1);

  ASSERT_TRUE(hw::Demo_StartRecording(game));
  // The list has to stay fixed while recording because its length sets the size of a frame record;
  // a change midway would give records of different sizes.
  EXPECT_FALSE(hw::Demo_AddInput(game, INPUT::UP));
  EXPECT_FALSE(hw::Demo_RemoveInput(game, INPUT::MENU));
  EXPECT_FALSE(hw::Demo_ClearInput(game));
  EXPECT_EQ(hw::Demo_GetInputNumber(game), 2);
  hw::Demo_StopRecording(game);
  EXPECT_TRUE(hw::Demo_ClearInput(game));
  EXPECT_EQ(hw::Demo_GetInputNumber(game), 0);
}

TEST_F(DemoControl, recording_and_playing_exclude_each_other) {
  // With nothing running, both stops report failure.
  EXPECT_FALSE(hw::Demo_StopRecording(game));
  EXPECT_FALSE(hw::Demo_StopPlaying(game));
  ASSERT_TRUE(hw::Demo_StartRecording(game));
  EXPECT_FALSE(hw::Demo_StartRecording(game));
  EXPECT_FALSE(hw::Demo_StartPlaying(game));
  // The refused second start must not leave a second recorder behind.
  EXPECT_EQ(game.count<hw::demo_recorder>(), 1);
  frame();
  ASSERT_TRUE(hw::Demo_StopRecording(game));
  EXPECT_FALSE(hw::Demo_IsRecording(game));

  ASSERT_TRUE(hw::Demo_StartPlaying(game));
  EXPECT_TRUE(hw::Demo_IsPlaying(game));
  EXPECT_FALSE(hw::Demo_StartPlaying(game));
  EXPECT_FALSE(hw::Demo_StartRecording(game));
  EXPECT_TRUE(hw::Demo_StopPlaying(game));
  EXPECT_FALSE(hw::Demo_IsPlaying(game));
}

TEST_F(DemoControl, paused_recording_frames_are_left_out) {
  record_inputs({INPUT::CONFIRM, INPUT::CANCEL});
  EXPECT_FALSE(hw::Demo_PauseRecording(game));
  EXPECT_FALSE(hw::Demo_IsRecordingPaused(game));
  hw::Demo_StartRecording(game);
  frames(3);
  EXPECT_FALSE(hw::Demo_ResumeRecording(game)) << "not paused";
  EXPECT_TRUE(hw::Demo_PauseRecording(game));
  EXPECT_FALSE(hw::Demo_PauseRecording(game)) << "already paused";
  EXPECT_TRUE(hw::Demo_IsRecordingPaused(game));
  frames(4);
  EXPECT_TRUE(hw::Demo_ResumeRecording(game));
  frames(2);
  hw::Demo_StopRecording(game);

  hw::DemoRecording rec = stored();
  EXPECT_EQ(rec.frame_count, 5u);
  // 9 header bytes (seed 4, input count 1, frame count 4), 2 input codes, and 5 records of 3
  // bytes: the frame rate and one state per input, 26 in all.
  EXPECT_EQ(hw::demo_to_bytes(rec).size(), 9u + 2u + 5u * 3u);
}

TEST_F(DemoControl, paused_playback_holds_its_frame_and_its_forced_states) {
  record_inputs({INPUT::CONFIRM});
  hw::Demo_StartRecording(game);
  // Z is bound to confirm, so the first recorded frame holds a press and the three after it hold
  // the key down.
  frame([&](Game&) { input.key_down(rt::key::Z); });
  frames(3);
  hw::Demo_StopRecording(game);
  // The real key is let go before playback, so the states seen below can come from the recording
  // alone.
  frame([&](Game&) { input.release_physical_keys(); });

  hw::Demo_StartPlaying(game);
  frame();
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::PRESSED);
  EXPECT_TRUE(hw::Demo_PausePlaying(game));
  EXPECT_FALSE(hw::Demo_PausePlaying(game));
  EXPECT_TRUE(hw::Demo_IsPlayingPaused(game));
  frames(3);
  auto* player = game.first<hw::demo_player>();
  // The counter stands at 1 after one replayed frame, stays there through three paused frames, and
  // reaches 2 with the first frame after resuming. The press therefore lasts through the pause and
  // turns into a hold just once.
  EXPECT_EQ(player->frame_current(), 1u);
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::PRESSED);
  EXPECT_TRUE(hw::Demo_ResumePlaying(game));
  EXPECT_FALSE(hw::Demo_ResumePlaying(game));
  frame();
  EXPECT_EQ(player->frame_current(), 2u);
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::HELD);
}

TEST_F(DemoControl, a_missing_or_damaged_recording_is_refused_and_forces_nothing) {
  // A valid recording that forces confirm pressed, under a seed the generator does not have.
  hw::DemoRecording forcing{.seed = 99, .inputs = {INPUT::CONFIRM}, .frame_count = 3, .frames = {60, 2, 60, 2, 60, 2}};
  std::vector<std::uint8_t> bytes = hw::demo_to_bytes(forcing);
  // The full recording has 9 + 1 + 3 × 2 = 16 bytes; one less cuts the last frame record short.
  bytes.resize(bytes.size() - 1);
  struct Case {
    const char* name;
    std::optional<rt::Value> flag;
  };
  const Case cases[] = {
      {"never recorded", std::nullopt},
      {"empty text", rt::Value(std::string())},
      {"not base64", rt::Value(std::string("#demo#"))},
      {"a number", rt::Value(12.0)},
      {"one byte short", rt::Value(rt::base64_encode(bytes))},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that no data is left from the case before and the first one really
    // has no flag.
    hw::Flag_Clear(game, hw::FLAG_TYPE::DEMO);
    if (c.flag) hw::Flag_Set(game, hw::FLAG_TYPE::DEMO, hw::FLAG_DEMO::DATA, *c.flag);
    game.random().set_seed(7);
    // Starting reports true even when the data cannot be read; callers learn of the refusal from
    // Demo_IsPlaying.
    EXPECT_TRUE(hw::Demo_StartPlaying(game)) << c.name;
    EXPECT_FALSE(hw::Demo_IsPlaying(game)) << c.name;
    frame();
    EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::NONE) << c.name;
    // The seed is still 7 and not the recording's 99: a refused recording must not reseed the
    // generator.
    EXPECT_EQ(game.random().seed(), 7u) << c.name;
  }
}

TEST_F(DemoControl, a_frame_rate_above_255_is_stored_as_255) {
  game.set_frame_rate(300);
  frames(301);  // one measuring second at 300 frames per second
  ASSERT_GT(game.measured_fps(), 255);
  hw::Demo_StartRecording(game);
  frames(2);
  hw::Demo_StopRecording(game);
  hw::DemoRecording rec = stored();
  // No inputs are listed, so a frame record is just its frame rate byte, and two frames give two
  // bytes.
  EXPECT_EQ(rec.frames, (std::vector<std::uint8_t>{255, 255}));
}

TEST_F(DemoControl, game_end_while_recording_stores_nothing) {
  hw::Demo_StartRecording(game);
  frames(3);
  // The game ends without Demo_StopRecording, the call that stores the data, so the flag stays
  // absent.
  game.game_end();
  frame();
  EXPECT_FALSE(hw::Flag_Has(game, hw::FLAG_TYPE::DEMO, hw::FLAG_DEMO::DATA));
}

TEST_F(DemoControl, demos_carry_on_across_room_changes) {
  rt::RoomId other = game.add_room({.name = "room_other"});
  record_inputs({INPUT::CONFIRM});
  hw::Demo_StartRecording(game);
  frame([&](Game&) { input.key_down(rt::key::Z); });
  game.room_goto(other);
  frames(2);
  ASSERT_TRUE(hw::Demo_StopRecording(game));
  // One frame before the room change and two after it: the recording continues across rooms
  // without losing a frame.
  EXPECT_EQ(stored().frame_count, 3u);
  frame([&](Game&) { input.release_physical_keys(); });

  hw::Demo_StartPlaying(game);
  frame();
  game.room_goto(0);
  // Four frames are played in all, one more than was recorded, and the player is still there after
  // the room change.
  frames(3);
  EXPECT_TRUE(hw::Demo_IsPlaying(game));
  ASSERT_TRUE(hw::Demo_StopPlaying(game));
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::NONE) << "no override left behind";
}

// The icon blinks 46 frames of every 62 while recording, and shows steadily while paused.
TEST_F(DemoControl, the_recording_icon_blinks_and_shows_steadily_when_paused) {
  rt::SpriteId icon = game.sprites().add({.name = "spr_demo_recording", .width = 16, .height = 16});
  auto icon_drawn = [&] {
    // An icon at another place or scale counts as not shown, so the totals below check its
    // placement too.
    for (const rt::RecordedSprite& s : parts.renderer->sprites)
      if (s.sprite == icon) return s.x == 320 && s.y == 80 && s.xscale == 2 && s.yscale == 2;
    return false;
  };
  hw::Demo_StartRecording(game);
  int shown = 0;
  for (int i = 0; i < 124; ++i) {
    frame();
    shown += icon_drawn();
  }
  // 124 frames are two blink periods of 62, and 2 × 46 = 92.
  EXPECT_EQ(shown, 92);

  hw::Demo_PauseRecording(game);
  shown = 0;
  // One whole period: if the icon still blinked while paused, it would miss 16 of these frames.
  for (int i = 0; i < 62; ++i) {
    frame();
    shown += icon_drawn();
  }
  EXPECT_EQ(shown, 62);
}

TEST_F(DemoControl, the_playing_icon_shows_steadily_once_every_frame_is_replayed) {
  rt::SpriteId icon = game.sprites().add({.name = "spr_demo_playing", .width = 16, .height = 16});
  hw::Demo_StartRecording(game);
  // Just two frames are recorded, so nearly the whole count below falls after the replay has run
  // out.
  frames(2);
  hw::Demo_StopRecording(game);
  hw::Demo_StartPlaying(game);
  int shown = 0;
  for (int i = 0; i < 62; ++i) {
    frame();
    for (const rt::RecordedSprite& s : parts.renderer->sprites) shown += s.sprite == icon;
  }
  EXPECT_EQ(shown, 62);
}

}  // namespace
