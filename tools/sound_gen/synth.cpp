/*
 * Generates sounds sample by sample and mixes them into a float buffer. Each add call combines an
 * oscillator or filtered noise with an envelope and passes the result to put, which sums it onto
 * what is already there. Echo, low-pass and normalise then rework the whole buffer in place, so
 * their order changes the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace gen {

// Only the fractional part of the phase counts, so callers may let it grow without limit.
double wave_at(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * p);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < 0.5 ? 1 : -1;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Pulse25: return p < 0.25 ? 1 : -1;
  }
  return 0;
}

double note_hz(double midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

// Xorshift never leaves zero, which is why the constructor swaps a zero seed for 1. The divisor is
// half the largest state, mapping 4294967295 to exactly 1.
double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

// Uses up one step of the same sequence as next(), so an extra call alters all later noise. The
// argument must not be zero.
std::uint32_t Noise::next_int(std::uint32_t below) {
  next();
  return state_ % below;
}

double Envelope::at(double t, double held) const {
  if (t < 0) return 0;
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  if (t > held) {
    double r = (t - held) / std::max(release, 1e-4);
    // The fade starts from the level reached at held, even in mid-attack: with attack 0.1 and held
    // 0.05 it falls from 0.5. The recursive call passes a later held, so it goes one level deep.
    double at_release = at(held, held + 1);
    return r >= 1 ? 0 : at_release * (1 - r);
  }
  return level;
}

void Buffer::put(std::int64_t index, double value, bool wrap) {
  auto n = static_cast<std::int64_t>(samples_.size());
  if (wrap) index %= n;
  if (index < 0 || index >= n) return;
  samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Buffer::add(const Tone& tone, double at, bool wrap) {
  double held = tone.seconds;
  double total = held + tone.env.release;
  auto count = static_cast<std::int64_t>(total * rate_);
  auto start = static_cast<std::int64_t>(at * rate_);
  double phase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double hz = tone.hz;
    if (tone.hz_end > 0) hz = tone.hz * std::pow(tone.hz_end / tone.hz, std::min(t / held, 1.0));
    if (tone.vibrato_depth > 0) hz *= std::pow(2.0, tone.vibrato_depth * std::sin(2 * kPi * tone.vibrato_hz * t) / 12);
    // Summing the phase step by step keeps the wave continuous while the pitch moves. A sweep from
    // 400 to 100 Hz passes 200 Hz halfway.
    phase += hz / rate_;
    put(start + i, tone.gain * tone.env.at(t, held) * wave_at(tone.wave, phase), wrap);
  }
}

void Buffer::add(const NoiseBurst& burst, double at, Noise& noise, bool wrap) {
  double held = burst.seconds;
  auto count = static_cast<std::int64_t>((held + burst.env.release) * rate_);
  auto start = static_cast<std::int64_t>(at * rate_);
  double low = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate_;
    double cutoff = burst.cutoff;
    if (burst.cutoff_end > 0) cutoff = burst.cutoff * std::pow(burst.cutoff_end / burst.cutoff, std::min(t / held, 1.0));
    double k = 1 - std::exp(-2 * kPi * cutoff / rate_);
    // One-pole low-pass; it draws one noise value per sample, so a burst's length affects what the
    // shared generator gives next.
    low += k * (noise.next() - low);
    put(start + i, burst.gain * burst.env.at(t, held) * low, wrap);
  }
}

// Works in place, so echoes are echoed again: feedback 0.3 gives repeats at 0.3, then 0.09. A
// delay of zero samples, or one as long as the buffer, changes nothing.
void Buffer::echo(double delay, double feedback, bool wrap) {
  auto d = static_cast<std::size_t>(delay * rate_);
  std::size_t n = samples_.size();
  if (d == 0 || d >= n) return;
  // Round a looping piece the start takes the echo of the end.
  for (std::size_t i = wrap ? 0 : d; i < n; ++i)
    samples_[i] += static_cast<float>(feedback * samples_[(i + n - d) % n]);
}

void Buffer::lowpass(double cutoff) {
  double k = 1 - std::exp(-2 * kPi * cutoff / rate_);
  double low = 0;
  for (float& s : samples_) {
    low += k * (s - low);
    s = static_cast<float>(low);
  }
}

void Buffer::normalise(double peak) {
  float top = 0;
  for (float s : samples_) top = std::max(top, std::abs(s));
  // A silent buffer has no peak to divide by and stays as it is.
  if (top <= 0) return;
  auto scale = static_cast<float>(peak / top);
  for (float& s : samples_) s *= scale;
}

}  // namespace gen
