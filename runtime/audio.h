#pragma once
// The sound interface game code plays through: the OpenAL back end, or the headless one whose
// sounds keep their state and advance with the frame clock.
//
// A sound is an asset loaded whole (`snd_...`, found by name) or a stream decoded while it plays
// (opened by path). Playing a sound makes a voice. Sound ids and voice ids never overlap, are
// never reused and are never negative, so -1 means "none" for both; an operation given an id
// that names nothing does nothing and answers false, 0 or -1.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using SoundId = int;
using VoiceId = int;

inline constexpr int kMusicPriority = 1;
inline constexpr int kEffectPriority = 0;

class Audio {
 public:
  virtual ~Audio() = default;
  // Called once a frame with the frame's length in seconds: fades advance, streams refill,
  // finished voices end.
  virtual void update(double seconds) = 0;

  // Sound assets by name; the file is loaded when the sound first plays.
  virtual SoundId add_sound(std::string name, std::string path) = 0;
  virtual SoundId find_sound(std::string_view name) const = 0;  // -1 when none
  // Streams: -1 (and a log line) when the file is missing or not Ogg Vorbis.
  virtual SoundId open_stream(const std::string& path) = 0;
  virtual void release_stream(SoundId stream) = 0;  // stops its voices first
  virtual bool sound_exists(SoundId sound) const = 0;
  virtual double sound_length(SoundId sound) const = 0;  // seconds; 0 when unknown

  // When every voice is taken the new sound takes the voice of the oldest one with the lowest
  // priority at or below its own; when all are higher it does not play and -1 comes back.
  virtual VoiceId play(SoundId sound, int priority, bool loop) = 0;
  virtual bool is_playing(VoiceId voice) const = 0;  // a paused voice counts as playing
  virtual bool is_paused(VoiceId voice) const = 0;
  virtual bool is_sound_playing(SoundId sound) const = 0;  // any voice of it
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void pause_sound(SoundId sound) = 0;  // every voice of the sound
  virtual void resume_sound(SoundId sound) = 0;
  virtual void stop_sound(SoundId sound) = 0;  // paused voices too
  // Stops every voice that is playing; paused voices stay paused, so music paused for a battle
  // can resume after it.
  virtual void stop_all() = 0;
  // Pauses every voice that is playing and not paused yet; returns those, so the one who paused
  // them can resume just them.
  virtual std::vector<VoiceId> pause_all() = 0;
  virtual void resume_all() = 0;  // every paused voice, whoever paused it

  // Gains are linear factors. A fade moves linearly to the target over `ms` milliseconds; 0 or
  // less sets it at once. The gain of a sound is what later plays start at; setting it also
  // fades the sound's voices playing now. The master gain multiplies everything.
  virtual void set_gain(VoiceId voice, double gain, double ms = 0) = 0;
  virtual double gain(VoiceId voice) const = 0;  // the current, fading value; 0 when none
  virtual void set_sound_gain(SoundId sound, double gain, double ms = 0) = 0;
  virtual double sound_gain(SoundId sound) const = 0;
  virtual void set_master_gain(double gain) = 0;
  virtual double master_gain() const = 0;
  virtual void set_pitch(VoiceId voice, double pitch) = 0;  // 1 normal, 2 an octave up
  virtual double pitch(VoiceId voice) const = 0;

  // Track position in seconds: exact right after a set, within a few milliseconds while playing.
  virtual double position(VoiceId voice) const = 0;
  virtual void set_position(VoiceId voice, double seconds) = 0;
};

}  // namespace rt
