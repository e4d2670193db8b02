#pragma once
// The OpenAL Soft device: a real output device, or the loopback device that tests render
// through sample by sample. Effects are decoded whole into one buffer; streams decode while
// they play (openal_stream.cpp).
#include <functional>
#include <memory>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>

#include "runtime/audio_device.h"

namespace rt {

// Seconds of some steady clock. Positions are interpolated with it between mixer updates; the
// loopback device has no real time, so tests give it a clock that stands still.
using AudioClock = std::function<double()>;

class OpenALDevice : public Device {
 public:
  // nullptr when no device opens.
  static std::unique_ptr<OpenALDevice> open_default(AudioClock clock);
  static std::unique_ptr<OpenALDevice> open_loopback(int sample_rate, AudioClock clock);
  ~OpenALDevice() override;

  std::shared_ptr<Clip> load(const std::string& path, bool streamed) override;
  std::unique_ptr<Channel> start(const std::shared_ptr<Clip>& clip, bool loop, double gain) override;
  void set_master_gain(double gain) override;
  int max_voices() const override { return kVoices; }

  // Loopback only: mixes the next `frames` stereo frames as interleaved floats.
  void render(float* out, int frames);
  int sample_rate() const { return sample_rate_; }

  static constexpr int kVoices = 64;

 private:
  OpenALDevice(ALCdevice* device, ALCcontext* context, int sample_rate, AudioClock clock);

  ALCdevice* device_;
  ALCcontext* context_;
  int sample_rate_;
  AudioClock clock_;
};

}  // namespace rt
