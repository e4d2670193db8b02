add_library(harrowick_warnings INTERFACE)
target_compile_options(harrowick_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wno-missing-field-initializers)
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
