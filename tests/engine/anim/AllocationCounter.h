#pragma once

namespace swarm::test {

// Heap allocations made by this test program so far (operator new is replaced in
// AllocationCounter.cpp, kept apart so no other code inlines the replacement).
long AllocationCount();

}  // namespace swarm::test
