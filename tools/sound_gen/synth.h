#pragma once
// The little synthesiser behind our music and sound effects: oscillators, envelopes, noise and
// filters writing into mono float buffers. Everything is deterministic: noise comes from a
// seeded generator, never from the clock.
#include <cstdint>
#include <vector>

namespace gen {

inline constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw, Pulse25 };

double wave_at(Wave wave, double phase);  // phase in cycles; value in -1..1
double note_hz(double midi_note);

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next();  // -1..1
  std::uint32_t next_int(std::uint32_t below);

 private:
  std::uint32_t state_;
};

struct Envelope {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;  // seconds, level, seconds
  double at(double t, double held) const;  // held: time the note is held before release
};

struct Tone {
  Wave wave = Wave::Sine;
  double hz = 440, hz_end = 0;  // hz_end > 0 sweeps exponentially over the note
  double seconds = 0.2;
  double gain = 0.5;
  Envelope env{};
  double vibrato_hz = 0, vibrato_depth = 0;  // depth in semitones
};

struct NoiseBurst {
  double seconds = 0.2;
  double gain = 0.5;
  double cutoff = 4000, cutoff_end = 0;  // low-pass, Hz; cutoff_end > 0 sweeps
  Envelope env{};
};

class Buffer {
 public:
  Buffer(int rate, double seconds) : rate_(rate), samples_(static_cast<std::size_t>(rate * seconds), 0.0f) {}
  int rate() const { return rate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds a sound starting at `at` seconds; with wrap, what runs past the end continues at the
  // start, so a looping piece has no seam.
  void add(const Tone& tone, double at, bool wrap = false);
  void add(const NoiseBurst& burst, double at, Noise& noise, bool wrap = false);
  void echo(double delay, double feedback, bool wrap);
  void lowpass(double cutoff);
  void normalise(double peak);

 private:
  void put(std::int64_t index, double value, bool wrap);
  int rate_;
  std::vector<float> samples_;
};

}  // namespace gen
