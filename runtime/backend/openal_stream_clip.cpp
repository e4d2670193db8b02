// Music streams: each voice opens its own decoder on the file and keeps a short queue of
// buffers filled, refilled once a frame. A buffer never spans the loop point, so the position
// is always the start of the buffer playing plus the offset into it.
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "runtime/backend/ogg_file.h"
#include "runtime/backend/openal_clip.h"

namespace rt {
namespace {

// Holds just the path and the length. No decoder is shared, so two voices of one track keep
// separate places in it.
class StreamClip : public OpenALClip {
 public:
  StreamClip(std::string path, double seconds) : path_(std::move(path)), seconds_(seconds) {}
  double length() const override { return seconds_; }
  std::unique_ptr<Channel> start(bool loop, double gain, const AudioClock& clock) const override;

 private:
  std::string path_;
  double seconds_;
};

// Buffers circulate between free_ and queue_: fill() decodes into free ones and queues them, and
// unqueue_played() brings them back. queue_ mirrors the source's own queue in the same order,
// which is what lets position() turn an offset into a place in the track.
class StreamChannel : public Channel {
 public:
  static constexpr int kBuffers = 4;

  StreamChannel(std::unique_ptr<OggFile> file, bool loop, double gain, const AudioClock& clock)
      : file_(std::move(file)),
        loop_(loop),
        chunk_frames_(file_->rate() / 8),
        scratch_(static_cast<std::size_t>(chunk_frames_ * file_->channels())),
        source_(make_source(gain)),
        smoother_(clock) {
    alGenBuffers(kBuffers, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    // The queue must have content before the source is told to play.
    fill();
    alSourcePlay(source_);
  }
  ~StreamChannel() override {
    alSourceStop(source_);
    // Detaching the queue releases the buffers, which OpenAL would otherwise refuse to delete.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
  }

  void set_gain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain)); }
  void set_pitch(double pitch) override {
    pitch_ = pitch;
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
  }
  void pause() override {
    paused_ = true;
    alSourcePause(source_);
  }
  void resume() override {
    paused_ = false;
    // A seek to the end while paused leaves nothing queued, and then there is nothing to start.
    if (!queue_.empty()) alSourcePlay(source_);
  }
  double position() const override;
  void seek(double seconds) override;
  // A stopped source alone is not enough, since it also stops when the queue runs dry; the decoder
  // must have reached the end as well.
  bool finished() const override { return !paused_ && at_end_ && source_state(source_) == AL_STOPPED; }
  void update(double seconds) override;

 private:
  struct Segment {
    ALuint buffer;
    std::int64_t start;  // frame of the track where the buffer begins
    long frames;
  };

  void fill();
  void unqueue_played();
  void unqueue_all();

  std::unique_ptr<OggFile> file_;
  bool loop_;
  long chunk_frames_;
  std::vector<std::int16_t> scratch_;
  ALuint source_;
  std::array<ALuint, kBuffers> buffers_{};
  std::vector<ALuint> free_;
  std::deque<Segment> queue_;
  std::int64_t decode_at_ = 0;  // next frame the decoder gives
  bool at_end_ = false;         // decoded to the end without loop
  bool paused_ = false;
  double pitch_ = 1;
  PositionSmoother smoother_;
};

// Tops up the queue until no buffer is free or a one-shot track has been decoded to its end.
void StreamChannel::fill() {
  while (!free_.empty() && !at_end_) {
    long got = file_->read(scratch_.data(), chunk_frames_);
    if (got <= 0) {
      // At the end a looping track goes back to frame 0 and reads again. Getting nothing at frame
      // 0 means the file yields no sound, and stopping there keeps the loop from spinning forever.
      if (!loop_ || decode_at_ == 0) {
        at_end_ = true;
        break;
      }
      file_->seek(0);
      decode_at_ = 0;
      continue;
    }
    ALuint buffer = free_.back();
    free_.pop_back();
    // OpenAL copies the samples, so scratch_ can be reused for the next buffer. The size is in
    // bytes: 5512 stereo frames take 22048.
    alBufferData(buffer, file_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
                 static_cast<ALsizei>(got * file_->channels() * 2), file_->rate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queue_.push_back({buffer, decode_at_, got});
    decode_at_ += got;
  }
}

void StreamChannel::unqueue_played() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // The source gives buffers back oldest first, so dropping the front segment keeps both queues in
  // step.
  for (; processed > 0 && !queue_.empty(); --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(buffer);
    queue_.pop_front();
  }
}

void StreamChannel::unqueue_all() {
  alSourceStop(source_);
  unqueue_played();  // a stopped source counts every queued buffer as processed
}

void StreamChannel::update(double) {
  if (paused_) return;
  // Played buffers come back first, because fill() can decode only into free ones.
  unqueue_played();
  fill();
  // Ran dry (a long frame): start again from what is queued now.
  if (!queue_.empty() && source_state(source_) != AL_PLAYING) alSourcePlay(source_);
}

// The source offset counts from the start of the oldest queued buffer. With segments at frames
// 10000 and 15512, each 5512 long, offset 6000 leaves 488 in the second, which is frame 16000.
double StreamChannel::position() const {
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  // Kept when no segment holds the offset, as when a finished track has an empty queue.
  double raw = file_->seconds();
  long left = offset;
  for (const Segment& s : queue_) {
    if (left < s.frames) {
      raw = static_cast<double>(s.start + left) / file_->rate();
      break;
    }
    left -= s.frames;
  }
  double smooth = smoother_.smooth(raw, !paused_ && source_state(source_) == AL_PLAYING, pitch_);
  return loop_ ? std::fmod(smooth, file_->seconds()) : std::min(smooth, file_->seconds());
}

void StreamChannel::seek(double seconds) {
  auto frame = static_cast<std::int64_t>(std::llround(seconds * file_->rate()));
  if (loop_) frame %= file_->frames();
  // Old sound is dropped before decoding at the new place; this also frees the buffers fill()
  // needs.
  unqueue_all();
  frame = std::min(frame, file_->frames());
  file_->seek(frame);
  decode_at_ = frame;
  // Cleared so that a track already decoded to its end can play again. A one-shot sought to its
  // very end gets it set again by fill(), with nothing queued.
  at_end_ = false;
  fill();
  smoother_.reset(static_cast<double>(frame) / file_->rate());
  // Emptying the queue stopped the source, so it has to be started again; when paused, resume()
  // does that.
  if (!paused_ && !queue_.empty()) alSourcePlay(source_);
}

std::unique_ptr<Channel> StreamClip::start(bool loop, double gain, const AudioClock& clock) const {
  std::unique_ptr<OggFile> file = OggFile::open(path_);
  if (!file) return nullptr;
  return std::make_unique<StreamChannel>(std::move(file), loop, gain, clock);
}

}  // namespace

std::shared_ptr<OpenALClip> load_stream_clip(const std::string& path) {
  // Opened here just to check the file and learn its length; the decoder closes on return.
  std::unique_ptr<OggFile> file = OggFile::open(path);
  if (!file) return nullptr;
  return std::make_shared<StreamClip>(path, file->seconds());
}

}  // namespace rt
