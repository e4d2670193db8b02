// Feeds arbitrary bytes to the demo-data reader, both as raw recording bytes and as flag text.
// Whatever it accepts must hold exactly its frame records and write back to the same recording.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/demo/demo_data.h"

namespace {

void check(const hw::DemoRead& read) {
  if (!read.recording) {
    if (read.fault == hw::DemoFault::None) std::abort();
    return;
  }
  const hw::DemoRecording& rec = *read.recording;
  if (rec.frames.size() != std::uint64_t{rec.frame_count} * rec.record_size()) std::abort();
  hw::DemoRead again = hw::demo_from_base64(hw::demo_to_base64(rec));
  if (!again.recording || again.recording->seed != rec.seed || again.recording->inputs != rec.inputs ||
      again.recording->frames != rec.frames)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  check(hw::demo_from_bytes(std::vector<std::uint8_t>(data, data + size)));
  check(hw::demo_from_base64(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
