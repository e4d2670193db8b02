#pragma once
// The one seeded generator behind every random call, so a recorded demo replays the same game.
// The mapping from raw bits to ranges is our own, so results never depend on the standard library.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace rt {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) { set_seed(seed); }

  std::uint32_t seed() const { return seed_; }
  void set_seed(std::uint32_t seed);
  void randomize(std::uint64_t entropy);  // a fresh seed from the given entropy (the clock)

  double real(double upper);                       // [0, upper)
  double real_range(double a, double b);           // [min, max)
  long long integer(long long upper);              // [0, upper], inclusive like the game expects
  long long integer_range(long long a, long long b);  // [min, max] inclusive
  template <class T>
  T choose(std::initializer_list<T> options) {
    std::vector<T> v(options);
    return v[static_cast<std::size_t>(integer(static_cast<long long>(v.size()) - 1))];
  }

 private:
  std::uint64_t next();
  double unit();  // [0, 1)

  std::uint32_t seed_ = 0;
  std::uint64_t state_[2] = {0, 0};
};

}  // namespace rt
