#pragma once
// Generators: a turn's timers 0 to 11 that refire. A generator's timer event re-arms the timer
// with its period (or, in a random chain, arms one timer of the chain, drawn at random, with the
// period of the one that fired: a chain's delay follows the volley just made), then makes its
// volley; so a volley may stop or re-time it. Armed with n it fires n frames later; -1 stops it.
// All of them die with the turn.
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "runtime/instance.h"

namespace hw {

class Generators {
 public:
  explicit Generators(rt::Instance& owner) : owner_(owner) {}

  void define(int timer, int period, std::function<void()> volley);
  // After a volley of any of `timers`, one of them, drawn at random, is armed instead.
  void chain(std::initializer_list<int> timers);
  void start(int timer, int first_delay = 1) { owner_.timer[static_cast<std::size_t>(timer)] = first_delay; }
  void stop(int timer) { owner_.timer[static_cast<std::size_t>(timer)] = -1; }
  bool running(int timer) const { return owner_.timer[static_cast<std::size_t>(timer)] > 0; }
  // The owner's timer event: true when `timer` is a generator (and has fired).
  bool fire(int timer);

 private:
  struct Generator {
    int period = 0;
    std::function<void()> volley;
    std::vector<int> chain;
  };
  rt::Instance& owner_;
  std::array<Generator, rt::kTimerCount> generators_{};
};

}  // namespace hw
