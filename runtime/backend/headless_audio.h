#pragma once
// Sound without a device: every voice keeps its state, and its position advances with the
// frame clock (update) at its pitch. Also what the OpenAL back end falls back to when no device
// opens. An asset whose file cannot be read still plays here, as one silent second, so that
// game code behaves the same in a test folder without the sound files.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio_device.h"
#include "runtime/mixer_audio.h"

namespace rt {

class SilentDevice : public Device {
 public:
  static constexpr double kPlaceholderSeconds = 1;
  static constexpr int kVoices = 64;

  std::shared_ptr<Clip> load(const std::string& path, bool streamed) override;
  std::unique_ptr<Channel> start(const std::shared_ptr<Clip>& clip, bool loop, double gain) override;
  void set_master_gain(double) override {}
  int max_voices() const override { return kVoices; }
};

class HeadlessAudio : public MixerAudio {
 public:
  HeadlessAudio() : MixerAudio(std::make_unique<SilentDevice>()) {}

  VoiceId play(SoundId sound, int priority, bool loop) override;

  // Names of the sounds played since the last clear, in order: what tests check.
  std::vector<std::string> played;
};

}  // namespace rt
