/*
 * Plays music through fixed slots, each remembering its last voice, sound and loop points. The
 * controls first ask for the slot's playing voice and return false without one, so a finished or
 * stopped track cannot be paused, faded or re-pitched. Stopping leaves the slot's record in place,
 * so a remembered sound does not prove that it still plays. BGM_Step must run regularly for the
 * loop points to work.
 */
#include "core/music/bgm.h"

#include "core/game.h"

namespace hw {
namespace {

// Null for an invalid slot, so callers test the pointer instead of the range.
const BgmSlot* slot_at(const Game& game, int slot) {
  return BGM_IsSlotValid(slot) ? &game.bgm.slots[static_cast<std::size_t>(slot)] : nullptr;
}

// The slot's voice when the slot is valid and its sound plays (paused included), else -1.
rt::VoiceId playing_voice(Game& game, int slot) {
  const BgmSlot* s = slot_at(game, slot);
  return s && game.audio().is_playing(s->id) ? s->id : -1;
}

}  // namespace

// Resets the records only; no voice is stopped here.
void BGM_Init(Game& game) { game.bgm = {}; }

bool BGM_IsSlotValid(int slot) { return slot >= 0 && slot < kBgmSlotCount; }

rt::VoiceId BGM_GetID(const Game& game, int slot) {
  const BgmSlot* s = slot_at(game, slot);
  return s ? s->id : -1;
}

rt::SoundId BGM_GetAudio(const Game& game, int slot) {
  const BgmSlot* s = slot_at(game, slot);
  return s ? s->audio : -1;
}

bool BGM_IsPlaying(Game& game, int slot) { return playing_voice(game, slot) >= 0; }

bool BGM_IsPaused(Game& game, int slot) {
  rt::VoiceId voice = playing_voice(game, slot);
  return voice >= 0 && game.audio().is_paused(voice);
}

bool BGM_Play(Game& game, int slot, rt::SoundId audio, bool loop, double loop_start, double loop_end) {
  if (!BGM_IsSlotValid(slot) || !game.audio().sound_exists(audio)) return false;
  BGM_Stop(game, slot);
  BgmSlot& s = game.bgm.slots[static_cast<std::size_t>(slot)];
  s.audio = audio;
  s.id = game.audio().play(audio, rt::kMusicPriority, loop);
  s.loop_start = loop_start;
  s.loop_end = loop_end;
  return true;
}

bool BGM_Stop(Game& game, int slot) {
  rt::VoiceId voice = playing_voice(game, slot);
  if (voice < 0) return false;
  // The slot's own voice is stopped by its id because it may be paused, and `stop_all` reaches
  // only voices that are playing.
  game.audio().stop(voice);
  game.audio().stop_all();
  return true;
}

bool BGM_Pause(Game& game, int slot) {
  rt::VoiceId voice = playing_voice(game, slot);
  if (voice < 0 || game.audio().is_paused(voice)) return false;
  game.audio().pause(voice);
  return true;
}

bool BGM_Resume(Game& game, int slot) {
  rt::VoiceId voice = playing_voice(game, slot);
  if (voice < 0 || !game.audio().is_paused(voice)) return false;
  game.audio().resume(voice);
  return true;
}

bool BGM_SetVolume(Game& game, int slot, double volume, double frames) {
  rt::VoiceId voice = playing_voice(game, slot);
  // The negated test refuses NaN along with negative volumes.
  if (voice < 0 || !(volume >= 0)) return false;
  // Frames become milliseconds: 30 frames at a rate of 60 give 500.
  game.audio().set_gain(voice, volume, frames * 1000 / game.frame_rate());
  return true;
}

bool BGM_SetPitch(Game& game, int slot, double pitch) {
  rt::VoiceId voice = playing_voice(game, slot);
  if (voice < 0) return false;
  game.audio().set_pitch(voice, pitch);
  return true;
}

bool BGM_Step(Game& game) {
  for (const BgmSlot& s : game.bgm.slots) {
    // A loop that ends where it starts, or before, would push the track on by a jump every frame.
    if (!game.audio().is_playing(s.id) || s.loop_start < 0 || s.loop_end <= s.loop_start) continue;
    double position = game.audio().position(s.id);
    // With a loop from 10 to 50, position 50.25 becomes 10.25, so the overshoot is kept and the
    // beat does not slip.
    if (position >= s.loop_end) game.audio().set_position(s.id, s.loop_start + (position - s.loop_end));
  }
  return true;
}

}  // namespace hw
