/*
 * Keeps the state behind the Audio calls in a vector of sounds, indexed by id, and a map of
 * voices, each owning the channel it plays on. A voice names its sound by id and not by pointer,
 * so the vector can grow while voices play. Fades move and finished voices go only when update is
 * called.
 */
#pragma once
// The Audio interface over any Device: sound and voice ids, priorities, fades, asset gains and
// the master gain. The device only plays what it is told.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"
#include "runtime/audio_device.h"
#include "runtime/gain_fade.h"

namespace rt {

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::unique_ptr<Device> device);
  ~MixerAudio() override;

  void update(double seconds) override;

  SoundId add_sound(std::string name, std::string path) override;
  SoundId find_sound(std::string_view name) const override;
  SoundId open_stream(const std::string& path) override;
  void release_stream(SoundId stream) override;
  bool sound_exists(SoundId sound) const override;
  double sound_length(SoundId sound) const override;

  VoiceId play(SoundId sound, int priority, bool loop) override;
  bool is_playing(VoiceId voice) const override;
  bool is_paused(VoiceId voice) const override;
  bool is_sound_playing(SoundId sound) const override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void pause_sound(SoundId sound) override;
  void resume_sound(SoundId sound) override;
  void stop_sound(SoundId sound) override;
  void stop_all() override;
  std::vector<VoiceId> pause_all() override;
  void resume_all() override;

  void set_gain(VoiceId voice, double gain, double ms = 0) override;
  double gain(VoiceId voice) const override;
  void set_sound_gain(SoundId sound, double gain, double ms = 0) override;
  double sound_gain(SoundId sound) const override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return master_gain_; }
  void set_pitch(VoiceId voice, double pitch) override;
  double pitch(VoiceId voice) const override;

  double position(VoiceId voice) const override;
  void set_position(VoiceId voice, double seconds) override;

  // Includes paused voices, and finished ones until the next update.
  std::size_t voice_count() const { return voices_.size(); }
  const std::string& sound_name(SoundId sound) const;  // "" when none

 protected:
  Device& device() { return *device_; }

 private:
  struct Sound {
    std::string name;  // the asset name, or the path of a stream
    std::string path;
    bool streamed = false;
    // Set for good: the slot is never reused.
    bool released = false;
    mutable bool load_failed = false;  // loading is lazy, even through const queries
    GainFade gain;
    // Null before first use, after a failed load and after release.
    mutable std::shared_ptr<Clip> clip;
  };
  struct Voice {
    SoundId sound;
    int priority;
    bool paused = false;
    // Starts as a copy of the sound's fade, then advances separately.
    GainFade gain;
    double pitch = 1;
    // Never null in a stored voice, since play stores one only after the device has started a
    // channel; other methods rely on this and do not check.
    std::unique_ptr<Channel> channel;
  };

  Sound* sound_at(SoundId id);
  const Sound* sound_at(SoundId id) const;
  Voice* voice_at(VoiceId id);
  const Voice* voice_at(VoiceId id) const;
  const Clip* clip_of(const Sound& sound) const;
  // May erase a voice, so a Voice pointer taken earlier must not be used after it.
  bool make_room_for(int priority);
  template <class F>
  void for_voices_of(SoundId sound, F&& fn);

  // Must outlive the channels in voices_.
  std::unique_ptr<Device> device_;
  std::vector<Sound> sounds_;  // index = id
  // Holds only names given to add_sound, not streams.
  std::unordered_map<std::string, SoundId> by_name_;
  std::map<VoiceId, Voice> voices_;  // ordered by id, which is the order of play
  // Only counts up, so the id of a voice that ended never comes to mean another one.
  VoiceId next_voice_;
  double master_gain_ = 1;
};

}  // namespace rt
