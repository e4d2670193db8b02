#pragma once
// Pieces shared by the OpenAL clips: effects decoded whole and streams decoded while playing.
#include <memory>
#include <string>

#include <AL/al.h>

#include "runtime/audio_device.h"
#include "runtime/backend/openal_device.h"

namespace rt {

class OpenALClip : public Clip {
 public:
  virtual std::unique_ptr<Channel> start(bool loop, double gain, const AudioClock& clock) const = 0;
};

std::shared_ptr<OpenALClip> load_buffer_clip(const std::string& path);
std::shared_ptr<OpenALClip> load_stream_clip(const std::string& path);

// An OpenAL source set up for the mixer: relative to the listener and centred.
ALuint make_source(double gain);
ALenum source_state(ALuint source);

// Position of a playing source, carried on by the clock between the mixer's updates. The
// source offset moves in steps of one update, so a reading r says the true position lies in
// [r, r + one update]. The estimate runs on with the clock from the best lower bound seen so far
// and is pulled back inside the bounds when it leaves them (a seek, a wrap, a stalled mixer).
class PositionSmoother {
 public:
  explicit PositionSmoother(AudioClock clock) : clock_(std::move(clock)) {}
  double smooth(double raw, bool running, double pitch) const;
  void reset(double raw) const;

 private:
  static constexpr double kMaxUpdate = 0.05;  // seconds; longer than any mixer update
  AudioClock clock_;
  mutable double anchor_ = 0;       // estimated position at anchor_time_
  mutable double anchor_time_ = 0;
};

}  // namespace rt
