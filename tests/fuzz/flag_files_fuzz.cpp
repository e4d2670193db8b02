// Feeds arbitrary lines to the flag-file reader. A line that reads as a table must write back to
// a line that reads as the same table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/flags/flag_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto table = hw::flag_table_from_line(line);
  if (!table) return 0;
  std::string written = hw::flag_table_to_line(*table);
  auto again = hw::flag_table_from_line(written);
  if (!again || hw::flag_table_to_line(*again) != written) std::abort();
  return 0;
}
