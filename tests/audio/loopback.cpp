/*
 * Writes the input files of the audio tests and measures what the mixer renders. SetUp() has to
 * create the device before render() can run. render() alternates a 10 ms mix with an update of the
 * same length, and rms() and frequency() judge the left channel it collects.
 */
#include "loopback.h"

#include <fstream>

#include "ogg_writer.h"

namespace test {

std::string write_tone(const std::string& name, double hz, double seconds, int rate) {
  gen::Buffer buffer(rate, seconds);
  for (std::size_t i = 0; i < buffer.samples().size(); ++i)
    buffer.samples()[i] = static_cast<float>(0.5 * std::sin(2 * gen::kPi * hz * static_cast<double>(i) / rate));
  EXPECT_TRUE(gen::write_ogg(buffer, name, 0.6f));
  return name;
}

std::string write_garbage(const std::string& name) {
  std::ofstream(name) << "this is not an ogg file";
  return name;
}

void Loopback::SetUp() {
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  audio = rt::make_openal_loopback_audio(kRate);
  ASSERT_NE(audio, nullptr) << "OpenAL Soft has no loopback device";
}

std::vector<float> Loopback::render(double seconds) {
  constexpr int kStep = kRate / 100;
  // Rounds because the product may fall just short: 0.29 * 100 is 28.999999999999996 and would
  // lose a step if truncated.
  auto steps = static_cast<int>(std::lround(seconds * 100));
  std::vector<float> stereo(2 * kStep), left;
  for (int s = 0; s < steps; ++s) {
    audio->render(stereo.data(), kStep);
    for (int i = 0; i < kStep; ++i) left.push_back(stereo[2 * static_cast<std::size_t>(i)]);
    audio->update(0.01);
  }
  return left;
}

double Loopback::rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  if (to == 0 || to > samples.size()) to = samples.size();
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  // An empty range answers 0 instead of dividing by zero.
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

double Loopback::frequency(const std::vector<float>& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
  // One rising crossing is one cycle: 220 of them in 22050 samples give 440 Hz.
  return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

}  // namespace test
