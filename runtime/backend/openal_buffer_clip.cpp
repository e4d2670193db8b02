// Sound effects: decoded whole into one OpenAL buffer, played by one source each.
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/backend/ogg_file.h"
#include "runtime/backend/openal_clip.h"

namespace rt {
namespace {

// Owns the OpenAL buffer that its channels share; each channel adds its own source, so one effect
// can overlap itself.
class BufferClip : public OpenALClip {
 public:
  BufferClip(ALuint buffer, int rate, std::int64_t frames) : buffer_(buffer), rate_(rate), frames_(frames) {}
  // OpenAL refuses to delete a buffer still attached to a source, so channels must be destroyed
  // before their clip.
  ~BufferClip() override { alDeleteBuffers(1, &buffer_); }
  double length() const override { return static_cast<double>(frames_) / rate_; }
  std::unique_ptr<Channel> start(bool loop, double gain, const AudioClock& clock) const override;

  ALuint buffer() const { return buffer_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }

 private:
  ALuint buffer_;
  int rate_;
  std::int64_t frames_;
};

class BufferChannel : public Channel {
 public:
  BufferChannel(const BufferClip& clip, bool loop, double gain, const AudioClock& clock)
      : clip_(clip), loop_(loop), source_(make_source(gain)), smoother_(clock) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source_);
  }
  ~BufferChannel() override {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
  }

  void set_gain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain)); }
  void set_pitch(double pitch) override {
    pitch_ = pitch;
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
  }
  void pause() override { alSourcePause(source_); }
  void resume() override { alSourcePlay(source_); }
  double position() const override {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    double raw = static_cast<double>(offset) / clip_.rate();
    // The state is queried too, so that a paused or stopped source reports its raw offset instead
    // of running on with the clock.
    double smooth = smoother_.smooth(raw, source_state(source_) == AL_PLAYING, pitch_);
    // The estimate can run slightly past the end. In a 0.5-second clip, 0.51 becomes 0.01 when
    // looping and 0.5 otherwise.
    return loop_ ? std::fmod(smooth, clip_.length()) : std::min(smooth, clip_.length());
  }
  void seek(double seconds) override {
    auto frame = static_cast<std::int64_t>(std::llround(seconds * clip_.rate()));
    // With 22050 frames at 44100 Hz, seeking to 0.75 s asks for frame 33075: a loop wraps to
    // 11025, while a one-shot is past its end and stops.
    if (loop_) frame %= clip_.frames();
    if (frame >= clip_.frames()) {
      // Stopping makes finished() true, just as playing to the end does.
      alSourceStop(source_);
      return;
    }
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    // Without the reset a short seek back could be missed: after going from 1.03 to 1.00 the old
    // estimate still lies within the smoother's bounds and would be kept.
    smoother_.reset(static_cast<double>(frame) / clip_.rate());
  }
  // A paused source is in a different state, so pausing does not make a voice look finished.
  bool finished() const override { return source_state(source_) == AL_STOPPED; }
  void update(double) override {}

 private:
  const BufferClip& clip_;  // the mixer keeps the clip while any voice of it lives
  bool loop_;
  ALuint source_;
  double pitch_ = 1;
  PositionSmoother smoother_;
};

std::unique_ptr<Channel> BufferClip::start(bool loop, double gain, const AudioClock& clock) const {
  return std::make_unique<BufferChannel>(*this, loop, gain, clock);
}

}  // namespace

std::shared_ptr<OpenALClip> load_buffer_clip(const std::string& path) {
  std::unique_ptr<OggFile> file = OggFile::open(path);
  if (!file) return nullptr;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(file->frames() * file->channels()));
  // The decoder may deliver fewer frames than the file announces. The buffer and the clip's length
  // use the count really decoded, so the unfilled tail of the vector is never played.
  long frames = file->read(samples.data(), static_cast<long>(file->frames()));
  if (frames <= 0) return nullptr;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, file->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(frames * file->channels() * 2), file->rate());
  return std::make_shared<BufferClip>(buffer, file->rate(), frames);
}

}  // namespace rt
