/*
 * Replaces the global allocation operators with malloc-backed ones that bump one atomic counter,
 * which AllocCount reads, and supplies the benchmark program's entry point.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchSupport.h"

namespace {
std::atomic<std::uint64_t> gAllocs{0};
}

std::uint64_t swarm::bench::AllocCount() {
  return gAllocs.load(std::memory_order_relaxed);
}

// Counting every allocation lets a benchmark prove that a steady-state frame allocates nothing.
void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer a zero-byte request with null, which would read as failure here, so one byte
  // is asked for.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  // Forwarding to the scalar form counts an array allocation once.
  return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
  return operator new(n, t);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

BENCHMARK_MAIN();
