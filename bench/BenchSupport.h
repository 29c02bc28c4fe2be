#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace swarm::bench {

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

}  // namespace swarm::bench
