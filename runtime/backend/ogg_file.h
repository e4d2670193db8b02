#pragma once
// An Ogg Vorbis file read as 16-bit interleaved samples.
#include <cstdint>
#include <memory>
#include <string>

#include <vorbis/vorbisfile.h>

namespace rt {

class OggFile {
 public:
  // nullptr when the file is missing or not Ogg Vorbis.
  static std::unique_ptr<OggFile> open(const std::string& path);
  ~OggFile();
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / rate_; }

  // Reads up to max_frames frames; fewer only at the end of the file, 0 there.
  long read(std::int16_t* out, long max_frames);
  void seek(std::int64_t frame);

 private:
  OggFile() = default;
  OggVorbis_File file_{};
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace rt
