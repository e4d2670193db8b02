add_library(harrowick_warnings INTERFACE)
target_compile_options(harrowick_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wno-missing-field-initializers
  # GCC 12 reports libstdc++'s own string copies as out of bounds, overflowing or overreading once
  # the standard headers come precompiled (known false positives); the sanitizer pass checks real
  # accesses.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>
  $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread>)
if(HARROWICK_WERROR)
  target_compile_options(harrowick_warnings INTERFACE -Werror)
endif()
if(HARROWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(HARROWICK_SANITIZE=1)
endif()
if(HARROWICK_FUZZ)
  # The libraries are instrumented too, so the fuzzers are guided by coverage of the code they feed.
  # Optimised even in a Debug build (assertions stay on): unoptimised, the INI mirror's target ran
  # about 65 inputs a second, too few for a bounded run to mean much.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
