// Heap allocations counted while benchmarks run. allocation_count.cpp
// replaces the global operator new of the program it is linked into; every
// allocation through it is counted.

#ifndef VESK_BENCH_ALLOCATION_COUNT_H_
#define VESK_BENCH_ALLOCATION_COUNT_H_

#include <benchmark/benchmark.h>

#include <cstdint>

namespace vesk::bench {

// The heap allocations of the program so far.
std::uint64_t heap_allocations();

// Runs `body` for every iteration of `state` and reports its allocations
// per iteration as `allocs`.
template <class Body>
void run_counting(benchmark::State& state, Body&& body) {
  const std::uint64_t before = heap_allocations();
  for (auto _ : state) body();
  const std::uint64_t after = heap_allocations();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(after - before), benchmark::Counter::kAvgIterations);
}

}  // namespace vesk::bench

#endif  // VESK_BENCH_ALLOCATION_COUNT_H_
