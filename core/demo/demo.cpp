/*
 * Edits the list of inputs to record and controls the demo instances. Whether a demo runs or is
 * paused is read from the live demo_recorder or demo_player, through templates that serve both.
 * List edits are refused while a recorder exists, because it reads the list on each recorded frame
 * and again when destroyed.
 */
#include "core/demo/demo.h"

#include <algorithm>

#include "core/demo/demo_data.h"
#include "core/demo/demo_player.h"
#include "core/demo/demo_recorder.h"
#include "core/game.h"

namespace hw {
namespace {

bool is_busy(const Game& game) { return Demo_IsRecording(game) || Demo_IsPlaying(game); }

// Sets the pause flag of the live T when it differs from `paused`; false when there is none or
// it already has that flag.
template <class T>
bool set_paused(Game& game, bool paused) {
  T* demo = game.first<T>();
  if (!demo || demo->_paused == paused) return false;
  demo->_paused = paused;
  return true;
}

// Destroying the instance is the whole stop: the recorder's on_destroy stores the recording, and
// the player's lifts its overrides.
template <class T>
bool stop(Game& game) {
  T* demo = game.first<T>();
  if (!demo) return false;
  game.destroy(*demo);
  return true;
}

// Also false when no T is live, so false alone does not mean that a demo is running.
template <class T>
bool is_paused(const Game& game) {
  const T* demo = game.first<T>();
  return demo && demo->_paused;
}

}  // namespace

// Clears without the recording check of Demo_ClearInput, so call it only while no recorder is
// live; stored frames are laid out by the list.
bool Demo_Init(Game& game) {
  game.demo_input_list.clear();
  return true;
}

bool Demo_Uninit(Game& game) {
  game.demo_input_list.clear();
  return true;
}

bool Demo_AddInput(Game& game, int input) {
  auto& list = game.demo_input_list;
  if (Demo_IsRecording(game) || input < 0 || input > 255 || list.size() >= kDemoMaxInputs) return false;
  // A duplicate is refused, so each listed code takes exactly one state byte per frame.
  if (std::find(list.begin(), list.end(), input) != list.end()) return false;
  list.push_back(input);
  return true;
}

bool Demo_RemoveInput(Game& game, int input) {
  auto& list = game.demo_input_list;
  auto found = std::find(list.begin(), list.end(), input);
  if (Demo_IsRecording(game) || found == list.end()) return false;
  // Later entries move down, which changes their positions for Demo_GetInput: removing 20 from 10,
  // 20, 30 puts 30 at position 1.
  list.erase(found);
  return true;
}

bool Demo_ClearInput(Game& game) {
  if (Demo_IsRecording(game)) return false;
  game.demo_input_list.clear();
  return true;
}

int Demo_GetInputNumber(const Game& game) { return static_cast<int>(game.demo_input_list.size()); }

int Demo_GetInput(const Game& game, int position) {
  if (position < 0 || position >= Demo_GetInputNumber(game)) return -1;
  return game.demo_input_list[static_cast<std::size_t>(position)];
}

// List the inputs first, since edits are refused once the recorder exists. With an empty list each
// frame is just its frame-rate byte.
bool Demo_StartRecording(Game& game) {
  if (is_busy(game)) return false;
  game.create_depth<demo_recorder>(0, 0, demo_recorder::kDepth);
  return true;
}

bool Demo_PauseRecording(Game& game) { return set_paused<demo_recorder>(game, true); }
bool Demo_ResumeRecording(Game& game) { return set_paused<demo_recorder>(game, false); }
bool Demo_StopRecording(Game& game) { return stop<demo_recorder>(game); }
bool Demo_IsRecording(const Game& game) { return game.count<demo_recorder>() > 0; }
bool Demo_IsRecordingPaused(const Game& game) { return is_paused<demo_recorder>(game); }

bool Demo_StartPlaying(Game& game) {
  if (is_busy(game)) return false;
  game.create_depth<demo_player>(0, 0, demo_player::kDepth);
  return true;
}

bool Demo_PausePlaying(Game& game) { return set_paused<demo_player>(game, true); }
bool Demo_ResumePlaying(Game& game) { return set_paused<demo_player>(game, false); }
bool Demo_StopPlaying(Game& game) { return stop<demo_player>(game); }
bool Demo_IsPlaying(const Game& game) { return game.count<demo_player>() > 0; }
bool Demo_IsPlayingPaused(const Game& game) { return is_paused<demo_player>(game); }

}  // namespace hw
