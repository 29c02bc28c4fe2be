#pragma once

#include <cstdint>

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

}  // namespace swarm::bench
