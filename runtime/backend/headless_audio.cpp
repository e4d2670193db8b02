/*
 * Simulates voices with arithmetic instead of sound. The device turns a file into a bare length,
 * each channel moves a position along that length as update is called, and the mixer on top logs
 * the names of sounds that got a voice.
 */
#include "runtime/backend/headless_audio.h"

#include <cmath>

#include "runtime/backend/ogg_file.h"

namespace rt {
namespace {

class SilentClip : public Clip {
 public:
  explicit SilentClip(double seconds) : seconds_(seconds) {}
  double length() const override { return seconds_; }

 private:
  double seconds_;
};

class SilentChannel : public Channel {
 public:
  SilentChannel(double length, bool loop) : length_(length), loop_(loop) {}

  void set_gain(double) override {}
  void set_pitch(double pitch) override { pitch_ = pitch; }
  void pause() override { paused_ = true; }
  void resume() override { paused_ = false; }
  double position() const override { return position_; }
  // A looping voice wraps and a one-shot stops at its length: seeking to 2.5 in a 1-second clip
  // gives 0.5 or 1.
  void seek(double seconds) override { position_ = loop_ ? std::fmod(seconds, length_) : std::min(seconds, length_); }
  bool finished() const override { return !loop_ && position_ >= length_; }
  void update(double seconds) override {
    if (paused_ || finished()) return;
    position_ += seconds * pitch_;
    // From 0.9 of a 1-second clip, a step of 0.2 at pitch 1 gives 1.1, which becomes 0.1 in a
    // loop, or 1 and finished otherwise.
    if (position_ >= length_) position_ = loop_ ? std::fmod(position_, length_) : length_;
  }

 private:
  double length_;
  bool loop_;
  double position_ = 0;
  double pitch_ = 1;
  bool paused_ = false;
};

}  // namespace

std::shared_ptr<Clip> SilentDevice::load(const std::string& path, bool streamed) {
  if (auto file = OggFile::open(path)) return std::make_shared<SilentClip>(file->seconds());
  // An unreadable stream yields no clip, while an unreadable effect falls through to the
  // placeholder length.
  if (streamed) return nullptr;
  return std::make_shared<SilentClip>(kPlaceholderSeconds);
}

std::unique_ptr<Channel> SilentDevice::start(const std::shared_ptr<Clip>& clip, bool loop, double) {
  // A zero-length clip is played as a one-shot, because wrapping with fmod by zero would make the
  // position NaN.
  return std::make_unique<SilentChannel>(clip->length(), loop && clip->length() > 0);
}

VoiceId HeadlessAudio::play(SoundId sound, int priority, bool loop) {
  // A negative voice means the mixer did not start the sound, so it stays out of the list.
  VoiceId voice = MixerAudio::play(sound, priority, loop);
  if (voice >= 0) played.push_back(sound_name(sound));
  return voice;
}

}  // namespace rt
