/*
 * Encodes a mono float buffer to an Ogg Vorbis file in one pass. Samples go in chunks to the
 * Vorbis analysis, which yields blocks; blocks become packets, packets are gathered into Ogg
 * pages, and pages are written to disk. One Encoder carries the library state through these steps,
 * and a failed page write stops the work and returns false.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace gen {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool write_page(std::FILE* out, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out) ==
             static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out) == static_cast<std::size_t>(page.body_len);
}

// The libvorbis encoder objects, released together.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Only info and comment are set up here; the other objects start zeroed, so the destructor can
  // still clear them when write_ogg returns before their init calls.
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Clears in the reverse order of setup. The dsp state refers to info, so info must go last.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Without flush only pages that have filled up come out, which keeps page overhead low; with flush
// the remaining packets are forced into a short page.
bool drain(Encoder& e, std::FILE* out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&e.stream, &page) : ogg_stream_pageout(&e.stream, &page))
    if (!write_page(out, page)) return false;
  return true;
}

bool encode_blocks(Encoder& e, std::FILE* out) {
  ogg_packet packet;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // The null packet leaves output to the bitrate manager, from which the inner loop collects
    // finished packets.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
      ogg_stream_packetin(&e.stream, &packet);
      if (!drain(e, out, false)) return false;
    }
  }
  return true;
}

}  // namespace

bool write_ogg(const Buffer& buffer, const std::string& path, float quality) {
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
  if (!out) return false;
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, buffer.rate(), quality) != 0) return false;
  vorbis_comment_add_tag(&e.comment, "ENCODER", "HarrowickEngine sound_gen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 1);

  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comment, &code);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comment);
  ogg_stream_packetin(&e.stream, &code);
  // Vorbis wants audio to begin on a fresh page, so the three header packets are flushed before
  // any samples.
  if (!drain(e, out.get(), true)) return false;

  const std::vector<float>& samples = buffer.samples();
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    std::size_t n = std::min(kChunk, samples.size() - at);
    float** channels = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) channels[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    if (!encode_blocks(e, out.get())) return false;
  }
  // Zero samples marks the end of the stream; the last blocks appear only after this call, hence
  // the final encode and flush.
  vorbis_analysis_wrote(&e.dsp, 0);
  return encode_blocks(e, out.get()) && drain(e, out.get(), true);
}

}  // namespace gen
