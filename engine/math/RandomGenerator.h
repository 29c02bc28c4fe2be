#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {

// Seedable pseudo-random generator (xoshiro128**). Every draw is plain integer and float
// arithmetic (plus sqrt, which IEEE rounds exactly), so a seed gives the same sequence with every
// compiler, standard library and platform. The point and rotation draws use rejection sampling,
// so how many raw outputs they consume varies, but deterministically.
// Separate instances are independent: code that must not disturb the shared sequence (shuffles)
// makes its own.
class RandomGenerator {
 public:
  // The draws below use the top 23 bits of an output: kLatticeSteps + 1 evenly spaced values.
  static constexpr std::int64_t kLatticeSteps = (1 << 23) - 1;

  // The whole generator state, for saving a run and restoring it later. All-zero is not a valid
  // state (no seed produces it).
  struct State {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  explicit RandomGenerator(int seed) { InitState(seed); }

  // Restarts the sequence for seed; nearby seeds (successive clock readings) give unrelated
  // sequences.
  void InitState(int seed);
  State state() const { return state_; }
  // Restores a saved state. An all-zero state is refused with a logged error and the current
  // state is kept.
  void state(const State& s);

  // Next raw 32-bit output. Inline: particle emission draws several per particle.
  std::uint32_t NextUInt() {
    const std::uint32_t result = std::rotl(state_.s1 * 5u, 7) * 9u;
    const std::uint32_t t = state_.s1 << 9;
    state_.s2 ^= state_.s0;
    state_.s3 ^= state_.s1;
    state_.s1 ^= state_.s2;
    state_.s0 ^= state_.s3;
    state_.s2 ^= t;
    state_.s3 = std::rotl(state_.s3, 11);
    return result;
  }
  // Uniform in [0, 1], both ends included: one of the 2^23 values k / (2^23 - 1).
  float value();
  // Uniform integer in [min, max) when min < max, in (max, min] when max < min, min when equal.
  // Full int range spans are fine; no modulo bias.
  int Range(int min, int max);
  // Uniform float between min and max, both ends included (either order).
  float Range(float min, float max);
  // Mixed int/float or double arguments take the float form.
  template <class A, class B>
  requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
           (std::is_floating_point_v<A> ||
            std::is_floating_point_v<B>)&&!(std::is_same_v<A, float> &&
                                            std::is_same_v<B, float>)) float Range(A min, B max) {
    return Range(static_cast<float>(min), static_cast<float>(max));
  }

  // Uniform point in the disc of radius 1 (boundary included). Inline, as particle emission
  // draws one per particle.
  Vector2 insideUnitCircle() {
    // Rejection on integers: the inside test is exact, so the number of draws consumed is the
    // same on every platform whatever the floating-point unit does.
    for (;;) {
      const std::int64_t x = LatticeCoordinate();
      const std::int64_t y = LatticeCoordinate();
      if (x * x + y * y <= kLatticeSteps * kLatticeSteps) {
        return {static_cast<float>(x) / static_cast<float>(kLatticeSteps),
                static_cast<float>(y) / static_cast<float>(kLatticeSteps)};
      }
    }
  }
  // Uniform point in the ball of radius 1 (boundary included).
  Vector3 insideUnitSphere();
  // Uniform unit-length direction.
  Vector3 onUnitSphere();
  // Uniformly distributed rotation.
  Quaternion rotation();

 private:
  // One raw draw as an odd integer in [-(2^23 - 1), 2^23 - 1], uniformly: value() * 2 - 1
  // scaled by kLatticeSteps, kept exact.
  std::int32_t LatticeCoordinate() {
    return static_cast<std::int32_t>(2 * static_cast<std::int64_t>(NextUInt() >> 9) -
                                     kLatticeSteps);
  }

  State state_;
};

}  // namespace swarm
