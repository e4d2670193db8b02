/*
 * Picks the audio object the game runs on: OpenAL when a device opens, the silent mixer otherwise.
 * Both factories open a device with a clock, then hand it to the mixer base, which owns it.
 */
#include "runtime/backend/openal_audio.h"

#include <chrono>
#include <cstdio>

#include "runtime/backend/headless_audio.h"

namespace rt {

// The base is initialised first, so the device already belongs to it when the typed pointer is
// taken. The parameter hides the accessor of the same name and is empty by then, hence
// this->device().
OpenALAudio::OpenALAudio(std::unique_ptr<OpenALDevice> device)
    : MixerAudio(std::move(device)), device_(static_cast<OpenALDevice*>(&this->device())) {}

std::unique_ptr<Audio> make_openal_audio() {
  auto start = std::chrono::steady_clock::now();
  auto clock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  if (auto device = OpenALDevice::open_default(clock)) return std::make_unique<OpenALAudio>(std::move(device));
  std::fprintf(stderr, "audio: no sound device, running silently\n");
  return std::make_unique<HeadlessAudio>();
}

std::unique_ptr<OpenALAudio> make_openal_loopback_audio(int sample_rate, AudioClock clock) {
  if (!clock) clock = [] { return 0.0; };
  auto device = OpenALDevice::open_loopback(sample_rate, std::move(clock));
  return device ? std::make_unique<OpenALAudio>(std::move(device)) : nullptr;
}

}  // namespace rt
