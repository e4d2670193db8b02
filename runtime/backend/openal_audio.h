#pragma once
// The game's sound on OpenAL Soft. With no device to open the game runs silently on the
// headless mixer, which keeps every voice's state and position; no device is no error.
#include <memory>

#include "runtime/audio.h"
#include "runtime/backend/openal_device.h"
#include "runtime/mixer_audio.h"

namespace rt {

class OpenALAudio : public MixerAudio {
 public:
  explicit OpenALAudio(std::unique_ptr<OpenALDevice> device);

  // Loopback only: mixes the next frames (interleaved stereo floats).
  void render(float* out, int frames) { device_->render(out, frames); }
  int sample_rate() const { return device_->sample_rate(); }

 private:
  OpenALDevice* device_;
};

std::unique_ptr<Audio> make_openal_audio();
// nullptr when the library has no loopback device. The clock stands still unless one is given.
std::unique_ptr<OpenALAudio> make_openal_loopback_audio(int sample_rate, AudioClock clock = {});

}  // namespace rt
