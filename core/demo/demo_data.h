#pragma once
// The demo recording and its text form. A recording is one byte sequence, no padding, numbers
// little-endian:
//   offset 0      4 bytes  seed of the random generator (u32)
//   offset 4      1 byte   N, the number of recorded inputs (u8)
//   offset 5      N bytes  the input codes, in list order
//   offset 5+N    4 bytes  F, the number of recorded frames (u32)
//   offset 9+N    F records of 1 + N bytes: the measured frame rate, then each input's state 0..3
// The flag holds the standard base64 of it (with padding). Bytes after the last record are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

inline constexpr std::size_t kDemoMaxInputs = 255;  // N is one byte
inline constexpr int kDemoMaxFrameRate = 255;       // the frame-rate byte saturates

struct DemoRecording {
  std::uint32_t seed = 0;
  std::vector<std::uint8_t> inputs;
  std::uint32_t frame_count = 0;
  std::vector<std::uint8_t> frames;  // frame_count records of 1 + inputs.size() bytes

  std::size_t record_size() const { return 1 + inputs.size(); }
};

enum class DemoFault { None, Empty, NotBase64, Truncated };

struct DemoRead {
  std::optional<DemoRecording> recording;  // set exactly when fault is None
  DemoFault fault = DemoFault::None;
};

// The frame-rate byte of one frame: the measured rate clamped to 0..255.
std::uint8_t demo_frame_rate_byte(int measured_fps);

std::vector<std::uint8_t> demo_to_bytes(const DemoRecording& recording);
std::string demo_to_base64(const DemoRecording& recording);

// Refuses empty data, text that is not base64 and data shorter than its header promises.
DemoRead demo_from_bytes(const std::vector<std::uint8_t>& bytes);
DemoRead demo_from_base64(std::string_view text);
std::string_view describe(DemoFault fault);

}  // namespace hw
