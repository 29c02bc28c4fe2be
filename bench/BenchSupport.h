#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace swarm {
class GameObject;
}

namespace swarm::bench {

// Points the asset reader at this repository's assets folder, unless SWARM_ASSETS names one:
// the benchmarks read the shipped tables and templates wherever they are run from.
void UseRepositoryAssets();

// `count` monsters of look 10000 from the pool, spread uniformly (by the shared random generator)
// over a disc of `radius` around the origin, standing still (their behaviour, agent and
// animation off) with hit points they never run out of; in creation order. Their own behaviour
// is MonsterBench's. Needs the monster table and templates registered and an ObjectPool.
std::vector<GameObject*> StandingCrowd(int count, float radius);

// Heap allocations made by this process so far (operator new is counted in bench/main.cpp).
std::uint64_t AllocCount();

// Counts allocations across a scope; benchmarks report them per iteration as "allocs".
class AllocScope {
 public:
  AllocScope() : start_(AllocCount()) {}
  std::uint64_t count() const { return AllocCount() - start_; }

 private:
  std::uint64_t start_;
};

// The fastest repetition, the one least disturbed by other work on a shared machine
// (`--benchmark_repetitions=N` reports it as *_min beside the mean and median).
inline double Fastest(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

// SWARM_BENCH_ITERATIONS=N runs the benchmarks that use this for exactly N iterations, so a
// run under valgrind (cachegrind, callgrind) does the same work every time and two builds can
// be compared by their counts rather than by a clock shared with other work.
// Use as ->Apply(bench::FixedIterationsFromEnv).
inline void FixedIterationsFromEnv(benchmark::internal::Benchmark* b) {
  if (const char* n = std::getenv("SWARM_BENCH_ITERATIONS"))
    if (const long count = std::strtol(n, nullptr, 10); count > 0) b->Iterations(count);
}

}  // namespace swarm::bench
