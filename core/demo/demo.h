#pragma once
// The demo scripts: the list of inputs to record (on the game root, `game.demo_input_list`) and
// the start, pause, resume and stop of the recorder and the player. At most one of the two exists.
namespace hw {

class Game;

bool Demo_Init(Game& game);
bool Demo_Uninit(Game& game);

// The list changes only while no recording runs. Codes must fit the recording's byte (0..255)
// and at most 255 can be listed.
bool Demo_AddInput(Game& game, int input);
bool Demo_RemoveInput(Game& game, int input);
bool Demo_ClearInput(Game& game);
int Demo_GetInputNumber(const Game& game);
int Demo_GetInput(const Game& game, int position);  // -1 outside the list

bool Demo_StartRecording(Game& game);
bool Demo_PauseRecording(Game& game);
bool Demo_ResumeRecording(Game& game);
bool Demo_StopRecording(Game& game);
bool Demo_IsRecording(const Game& game);
bool Demo_IsRecordingPaused(const Game& game);

// True whenever no demo ran before, even when the player then finds no usable recording.
bool Demo_StartPlaying(Game& game);
bool Demo_PausePlaying(Game& game);
bool Demo_ResumePlaying(Game& game);
bool Demo_StopPlaying(Game& game);
bool Demo_IsPlaying(const Game& game);
bool Demo_IsPlayingPaused(const Game& game);

}  // namespace hw
