#pragma once
// Renders the OpenAL back end through the loopback device, which mixes only when asked and so
// is exact: the test decides how much audio passes between updates.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/backend/openal_audio.h"
#include "support/headless_runtime.h"
#include "synth.h"

namespace test {

inline constexpr int kRate = 44100;

// A mono sine tone file in the scratch folder.
std::string write_tone(const std::string& name, double hz, double seconds, int rate = kRate);
// A file that is not Ogg Vorbis.
std::string write_garbage(const std::string& name);

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override;

  // Mixes `seconds` of audio in 10 ms steps, updating the mixer after each step (a frame), and
  // returns the left channel.
  std::vector<float> render(double seconds);
  static double rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = 0);
  static double frequency(const std::vector<float>& samples);  // by rising zero crossings

  ScratchDir scratch;
  std::unique_ptr<rt::OpenALAudio> audio;
};

}  // namespace test
