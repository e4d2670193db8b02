/*
 * Records a run, replays it, and compares what the game saw both times. run_script feeds key
 * events into the poll of chosen frames, and the probe logs the input states and a random number
 * in the step that follows. Equal logs therefore mean that both the inputs and the random sequence
 * were reproduced. Starting and stopping mostly happen inside a poll, so it is exact which frames
 * belong to the recording.
 */
#include <functional>
#include <vector>

#include "demo/demo_fixture.h"
#include "runtime/input/key_codes.h"

namespace {

using hw::Game;
namespace INPUT = hw::INPUT;
namespace INPUT_STATE = hw::INPUT_STATE;
namespace key = rt::key;

// A key going down or up; frames count from 0 at the start of run_script.
struct KeyEvent {
  int frame, key;
  bool down;
};

// Presses across both bindings of confirm, and the left arrow.
const std::vector<KeyEvent> kScript{
    {1, key::Z, true},     {3, key::Enter, true}, {4, key::Left, true}, {5, key::Z, false},
    {8, key::Left, false}, {9, key::Enter, false}, {10, key::Z, true},  {11, key::Z, false},
};
// The last event is in frame 11, so the run ends with two frames without any.
constexpr int kScriptFrames = 14;

struct DemoReplay : test::DemoGame {
  // The base class is constructed first and registers the probe's class there, so it can be
  // created here.
  test::demo_probe* probe = game.create<test::demo_probe>();

  // Runs the script's frames; `first` runs in the poll of the first one, before the key events.
  void run_script(const std::vector<KeyEvent>& script, const std::function<void()>& first) {
    for (int f = 0; f < kScriptFrames; ++f) {
      frame([&](Game&) {
        if (f == 0) first();
        for (const KeyEvent& e : script) {
          if (e.frame != f) continue;
          if (e.down)
            input.key_down(e.key);
          else
            input.key_up(e.key);
        }
      });
    }
  }
  // Leaves the log empty, so the next run is compared from its own first line.
  std::vector<test::ProbeLine> take_log() { return std::exchange(probe->log, {}); }
};

TEST_F(DemoReplay, a_recorded_run_replays_the_same_inputs_and_random_numbers) {
  record_inputs({INPUT::CONFIRM, INPUT::LEFT});
  // Recording starts in the poll of frame 0, so that frame is already part of it and the count
  // comes to 14.
  run_script(kScript, [&] { ASSERT_TRUE(hw::Demo_StartRecording(game)); });
  frame([&](Game&) {
    ASSERT_TRUE(hw::Demo_StopRecording(game));
    input.release_physical_keys();
  });
  std::vector<test::ProbeLine> recorded = take_log();
  recorded.pop_back();  // the frame the recording stopped in is not part of it
  ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kScriptFrames));
  EXPECT_EQ(stored().frame_count, static_cast<std::uint32_t>(kScriptFrames));
  auto pressed = [](const test::ProbeLine& l) { return l.confirm == INPUT_STATE::PRESSED; };
  // Confirm is pressed in frames 1 and 10. Enter going down in frame 3 while Z is held, and Z
  // going up in frame 5 while Enter is held, make no new press.
  ASSERT_EQ(std::count_if(recorded.begin(), recorded.end(), pressed), 2) << "the script must exercise confirm";

  game.random().integer(100);  // the generator moves on; the replay reseeds it
  // Different keys during the replay: the recorded inputs ignore them.
  const std::vector<KeyEvent> noise{{0, key::Z, true}, {6, key::Left, true}, {7, key::Z, false}};
  run_script(noise, [&] { ASSERT_TRUE(hw::Demo_StartPlaying(game)); });
  EXPECT_EQ(take_log(), recorded);
  EXPECT_TRUE(hw::Demo_IsPlaying(game));
}

TEST_F(DemoReplay, after_the_last_frame_the_states_stay_forced_until_the_player_stops) {
  record_inputs({INPUT::CONFIRM});
  frame([&](Game&) { hw::Demo_StartRecording(game); });
  frame([&](Game&) { input.key_down(key::Z); });  // recorded last: pressed
  frame([&](Game&) {
    hw::Demo_StopRecording(game);
    input.key_up(key::Z);
  });
  frame([&](Game&) { hw::Demo_StartPlaying(game); });
  // Two frames were recorded and six are played, so the last state, pressed, is repeated and does
  // not turn into held.
  frames(5);
  EXPECT_TRUE(hw::Demo_IsPlaying(game));
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::PRESSED);

  frame([&](Game&) { hw::Demo_StopPlaying(game); });
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::NONE);
  // Uses the other key of confirm, Enter, to show that real input counts again once the player has
  // stopped.
  frame([&](Game&) { input.key_down(key::Enter); });
  EXPECT_EQ(hw::Input_GetState(game, INPUT::CONFIRM), INPUT_STATE::PRESSED) << "the keys work again";
}

TEST_F(DemoReplay, the_player_reseeds_with_the_stored_seed) {
  frame([&](Game&) { hw::Demo_StartRecording(game); });
  std::uint32_t seed = game.random().seed();
  frames(2);
  hw::Demo_StopRecording(game);
  EXPECT_EQ(stored().seed, seed);
  // Moves the seed away from the stored one, so the check below cannot pass by chance.
  game.random().set_seed(seed + 1);
  hw::Demo_StartPlaying(game);
  // No frame has run since the start of playback: the reseeding happens in the call itself.
  EXPECT_EQ(game.random().seed(), seed);
}

}  // namespace
