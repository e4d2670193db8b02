/*
 * Produces repeatable pseudo-random numbers from a 32-bit seed. The seed is spread over a 128-bit
 * state, next steps that state, unit turns the raw bits into a fraction, and the range functions
 * scale it, one draw per call. The same seed and the same order of calls therefore give the same
 * results, so an added or dropped call shifts everything after it.
 */
#include "runtime/random.h"

#include <cmath>

namespace rt {

namespace {
// Advances s through the reference, so calls in a row give different words.
std::uint64_t splitmix(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::set_seed(std::uint32_t seed) {
  seed_ = seed;
  std::uint64_t s = seed;
  state_[0] = splitmix(s);
  state_[1] = splitmix(s);
}

void Random::randomize(std::uint64_t entropy) {
  std::uint64_t s = entropy;
  // Goes through a 32-bit seed so that seed() can report it and the run can be repeated.
  set_seed(static_cast<std::uint32_t>(splitmix(s)));
}

// xorshift128+
std::uint64_t Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

// Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so 1 is never reached.
double Random::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Random::real(double upper) { return unit() * upper; }

double Random::real_range(double a, double b) {
  double lo = std::fmin(a, b), hi = std::fmax(a, b);
  return lo + unit() * (hi - lo);
}

long long Random::integer(long long upper) {
  // A negative bound mirrors the range: -3 gives -3 to 0.
  if (upper < 0) return -integer(-upper);
  // The added 1 makes the bound itself reachable: for 2, the floor of a value in [0, 3) is 0, 1 or
  // 2.
  return static_cast<long long>(std::floor(unit() * static_cast<double>(upper + 1)));
}

long long Random::integer_range(long long a, long long b) {
  long long lo = a < b ? a : b, hi = a < b ? b : a;
  return lo + integer(hi - lo);
}

}  // namespace rt
