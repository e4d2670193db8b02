# The standard headers nearly every file includes, parsed once per target instead of once per
# file (about a third of a file's compile time). Test programs add the test framework's.
set(HARROWICK_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <functional> <map> <memory> <numbers>
  <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>)

function(harrowick_precompile target)
  target_precompile_headers(${target} PRIVATE ${HARROWICK_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
