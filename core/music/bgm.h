#pragma once
// The six music slots: music played by its role (slot 0 the room music, slot 5 the battle
// music) so that it can be paused, resumed, faded, re-pitched and stopped by that role.
// Slot state lives on the game root (Game::bgm) and is written only by BGM_Init and BGM_Play.
#include <array>

#include "runtime/audio.h"

namespace hw {

class Game;

inline constexpr int kBgmSlotCount = 6;

struct BgmSlot {
  rt::VoiceId id = -1;      // the voice now or last played on the slot
  rt::SoundId audio = -1;   // the sound or stream started on it
  double loop_start = -1;   // seconds of track position; -1 none
  double loop_end = -1;
};

struct BgmSlots {
  std::array<BgmSlot, kBgmSlotCount> slots{};
};

void BGM_Init(Game& game);
bool BGM_IsSlotValid(int slot);
rt::VoiceId BGM_GetID(const Game& game, int slot);    // -1 for an invalid slot
rt::SoundId BGM_GetAudio(const Game& game, int slot);  // -1 for an invalid slot
bool BGM_IsPlaying(Game& game, int slot);  // paused counts as playing
bool BGM_IsPaused(Game& game, int slot);
// Stops the slot first (and so every playing sound, when the slot was playing), then starts
// `audio` at music priority and keeps its voice and loop points.
bool BGM_Play(Game& game, int slot, rt::SoundId audio, bool loop = true, double loop_start = -1, double loop_end = -1);
// When the slot plays (paused included): stops its own voice, even paused, and every voice that
// is playing; other paused voices stay paused.
bool BGM_Stop(Game& game, int slot);
bool BGM_Pause(Game& game, int slot);
bool BGM_Resume(Game& game, int slot);
// Fades the slot's voice to `volume` over `frames` frames at the game's set frame rate.
bool BGM_SetVolume(Game& game, int slot, double volume, double frames = 0);
bool BGM_SetPitch(Game& game, int slot, double pitch);
// The loop points of every slot: a track at or past its loop end jumps back by the loop's
// length, keeping what it played past the end. Run once a frame after the tweens.
bool BGM_Step(Game& game);

}  // namespace hw
