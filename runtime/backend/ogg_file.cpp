/*
 * Wraps a vorbisfile decoder so that callers count in frames, one sample per channel, instead of
 * bytes. Opening checks the stream once, and reading and seeking then rely on the stored channel
 * and frame counts.
 */
#include "runtime/backend/ogg_file.h"

#include <algorithm>

namespace rt {

std::unique_ptr<OggFile> OggFile::open(const std::string& path) {
  std::unique_ptr<OggFile> f(new OggFile);
  if (ov_fopen(path.c_str(), &f->file_) != 0) return nullptr;
  const vorbis_info* info = ov_info(&f->file_, -1);
  ogg_int64_t total = ov_pcm_total(&f->file_, -1);
  // Mono and stereo pass; an unknown or empty length is refused, so an open file has at least one
  // frame.
  if (!info || info->channels < 1 || info->channels > 2 || total <= 0) {
    ov_clear(&f->file_);
    return nullptr;
  }
  f->channels_ = info->channels;
  f->rate_ = static_cast<int>(info->rate);
  f->frames_ = total;
  return f;
}

OggFile::~OggFile() { ov_clear(&file_); }

long OggFile::read(std::int16_t* out, long max_frames) {
  long done = 0;
  const long frame_bytes = 2L * channels_;
  while (done < max_frames) {
    int section = 0;
    long want = std::min<long>((max_frames - done) * frame_bytes, 1 << 16);
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. ov_read may return less
    // than asked, hence the loop; a stereo frame is 4 bytes, so 4096 bytes advance it by 1024
    // frames.
    long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels_), static_cast<int>(want), 0, 2, 1, &section);
    if (got <= 0) break;  // end, or a damaged page: treated as the end
    done += got / frame_bytes;
  }
  return done;
}

void OggFile::seek(std::int64_t frame) { ov_pcm_seek(&file_, std::clamp<std::int64_t>(frame, 0, frames_)); }

}  // namespace rt
