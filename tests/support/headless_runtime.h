#pragma once
// A runtime on the headless back end, for tests of the runtime contract and of game classes.
#include <filesystem>
#include <string>

#include "runtime/backend/headless.h"
#include "runtime/runtime.h"

namespace test {

struct HeadlessRuntime {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessPlatform& platform = *parts.platform;
  rt::HeadlessRenderer& renderer = *parts.renderer;
  rt::Runtime runtime{std::move(parts.backends)};

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.step();
  }
};

// Moves the process into a fresh empty folder for the test's lifetime: the game keeps its
// files under the working directory.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};

}  // namespace test
