/*
 * Stores a period, a volley and an optional chain per timer, and runs them when the owner passes
 * on its timer events.
 */
#include "fights/common/turn_generators.h"

#include "core/game.h"

namespace hw {

void Generators::define(int timer, int period, std::function<void()> volley) {
  Generator& g = generators_.at(static_cast<std::size_t>(timer));
  g.period = period;
  g.volley = std::move(volley);
}

void Generators::chain(std::initializer_list<int> timers) {
  // Each timer stores the whole list, itself included, so the one that just fired can be drawn
  // again. define leaves the chain alone, so the two calls may come in either order.
  for (int t : timers) generators_.at(static_cast<std::size_t>(t)).chain.assign(timers);
}

bool Generators::fire(int timer) {
  if (timer < 0 || timer >= rt::kTimerCount) return false;
  const Generator& g = generators_[static_cast<std::size_t>(timer)];
  if (!g.volley) return false;
  int next = timer;
  if (!g.chain.empty()) {
    const auto pick = game_of(owner_).random().integer(static_cast<long long>(g.chain.size()) - 1);
    next = g.chain[static_cast<std::size_t>(pick)];
  }
  owner_.timer[static_cast<std::size_t>(next)] = g.period;
  g.volley();
  return true;
}

}  // namespace hw
