/*
 * Converts a DemoRecording to bytes or base64 text and back. Writing relies on the recording's
 * sizes agreeing with each other, while reading checks each length against the bytes present and
 * reports a DemoFault. The base64 functions wrap the byte ones, so both forms share one layout.
 */
#include "core/demo/demo_data.h"

#include <algorithm>

#include "runtime/files/byte_buffer.h"

namespace hw {
namespace {

DemoRead refuse(DemoFault fault) { return {std::nullopt, fault}; }

}  // namespace

std::uint8_t demo_frame_rate_byte(int measured_fps) {
  // Clamped before the cast, which would otherwise wrap: 300 becomes 255, not 44.
  return static_cast<std::uint8_t>(std::clamp(measured_fps, 0, kDemoMaxFrameRate));
}

std::vector<std::uint8_t> demo_to_bytes(const DemoRecording& recording) {
  rt::ByteBuffer out;
  out.write_u32(recording.seed);
  // The list must hold at most 255 codes, because the cast keeps only the low byte and the reader
  // finds the frame count by this number.
  out.write_u8(static_cast<std::uint8_t>(recording.inputs.size()));
  for (std::uint8_t code : recording.inputs) out.write_u8(code);
  out.write_u32(recording.frame_count);
  for (std::uint8_t b : recording.frames) out.write_u8(b);
  return out.bytes();
}

std::string demo_to_base64(const DemoRecording& recording) { return rt::base64_encode(demo_to_bytes(recording)); }

DemoRead demo_from_bytes(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return refuse(DemoFault::Empty);
  rt::ByteBuffer in(bytes);
  DemoRecording rec;
  auto seed = in.read_u32();
  auto count = in.read_u8();
  if (!seed || !count) return refuse(DemoFault::Truncated);
  rec.seed = *seed;
  for (int i = 0; i < *count; ++i) {
    auto code = in.read_u8();
    if (!code) return refuse(DemoFault::Truncated);
    rec.inputs.push_back(*code);
  }
  auto frames = in.read_u32();
  if (!frames) return refuse(DemoFault::Truncated);
  rec.frame_count = *frames;
  // 64-bit arithmetic: F (up to 2^32 - 1) times 256 cannot overflow it.
  std::uint64_t needed = std::uint64_t{rec.frame_count} * rec.record_size();
  std::uint64_t left = in.size() - in.tell();
  // Checked before the copy, so a wrong frame count can neither read past the end nor ask for a
  // huge allocation. With 2 inputs, 100 frames need 300 bytes.
  if (left < needed) return refuse(DemoFault::Truncated);
  auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(in.tell());
  rec.frames.assign(begin, begin + static_cast<std::ptrdiff_t>(needed));
  return {std::move(rec), DemoFault::None};
}

DemoRead demo_from_base64(std::string_view text) {
  // Kept apart from undecodable text because demo_player logs nothing for Empty.
  if (text.empty()) return refuse(DemoFault::Empty);
  auto bytes = rt::base64_decode(text);
  if (!bytes) return refuse(DemoFault::NotBase64);
  return demo_from_bytes(*bytes);
}

std::string_view describe(DemoFault fault) {
  switch (fault) {
    case DemoFault::None: return "a valid recording";
    case DemoFault::Empty: return "no recording";
    case DemoFault::NotBase64: return "a recording that is not base64 text";
    case DemoFault::Truncated: return "a recording shorter than its header says";
  }
  return "";
}

}  // namespace hw
