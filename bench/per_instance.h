#pragma once
// A counter of the time each iteration took per instance, under the given name.
#include <benchmark/benchmark.h>

#include <string>

inline void report_per_instance(benchmark::State& state, int instances, const std::string& name = "per_instance") {
  state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * instances,
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
