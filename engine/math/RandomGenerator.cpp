#include "engine/math/RandomGenerator.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace swarm {
namespace {

// value() and the lattice draws use the top 23 bits: kSteps + 1 evenly spaced values.
constexpr std::int64_t kSteps = RandomGenerator::kLatticeSteps;

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::InitState(int seed) {
  // SplitMix64 spreads the seed over all 128 bits, so seeds that differ in one bit (clock
  // readings a tick apart) start far apart.
  std::uint64_t mix = static_cast<std::uint32_t>(seed);
  std::uint64_t a = SplitMix64(mix);
  std::uint64_t b = SplitMix64(mix);
  state_.s0 = static_cast<std::uint32_t>(a);
  state_.s1 = static_cast<std::uint32_t>(a >> 32);
  state_.s2 = static_cast<std::uint32_t>(b);
  state_.s3 = static_cast<std::uint32_t>(b >> 32);
  if (state_ == State{}) state_.s0 = 1;
}

void RandomGenerator::state(const State& s) {
  if (s == State{}) {
    // All zero would make every later draw 0; keep the run going on the current sequence.
    Debug::LogError(
        "Random state (0, 0, 0, 0) is not a valid generator state; keeping the "
        "current state");
    return;
  }
  state_ = s;
}

float RandomGenerator::value() {
  // Both numbers are exact floats and a division rounds exactly, so the top value is 1 itself.
  return static_cast<float>(NextUInt() >> 9) / static_cast<float>(kSteps);
}

int RandomGenerator::Range(int min, int max) {
  if (min == max) return min;
  // Spans are computed in unsigned arithmetic so INT_MIN..INT_MAX does not overflow.
  std::uint32_t span = min < max
                           ? static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min)
                           : static_cast<std::uint32_t>(min) - static_cast<std::uint32_t>(max);
  // Lemire's multiply-and-reject: the high word of x * span is uniform in [0, span) once the
  // low words that would favour some results are redrawn.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  if (static_cast<std::uint32_t>(m) < span) {
    std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(m) < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
    }
  }
  std::uint32_t offset = static_cast<std::uint32_t>(m >> 32);
  std::uint32_t base = static_cast<std::uint32_t>(min);
  return static_cast<int>(min < max ? base + offset : base - offset);
}

float RandomGenerator::Range(float min, float max) {
  float t = value();
  // In double the products of two floats are exact, so the result cannot depend on whether the
  // compiler fuses the multiply and add; t = 0 and t = 1 give min and max exactly.
  double blended = static_cast<double>(min) * static_cast<double>(1.0f - t) +
                   static_cast<double>(max) * static_cast<double>(t);
  float result = static_cast<float>(blended);
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  return result < lo ? lo : (result > hi ? hi : result);
}

Vector3 RandomGenerator::insideUnitSphere() {
  for (;;) {
    std::int64_t x = LatticeCoordinate();
    std::int64_t y = LatticeCoordinate();
    std::int64_t z = LatticeCoordinate();
    if (x * x + y * y + z * z <= kSteps * kSteps) {
      return {static_cast<float>(x) / static_cast<float>(kSteps),
              static_cast<float>(y) / static_cast<float>(kSteps),
              static_cast<float>(z) / static_cast<float>(kSteps)};
    }
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  for (;;) {
    std::int64_t x = LatticeCoordinate();
    std::int64_t y = LatticeCoordinate();
    std::int64_t z = LatticeCoordinate();
    std::int64_t sqrLength = x * x + y * y + z * z;
    // Dropping the inner ball of radius 1/8 keeps directions uniform and avoids the coarse
    // directions of the few lattice points near the centre.
    if (sqrLength <= kSteps * kSteps && sqrLength * 64 > kSteps * kSteps) {
      double length = std::sqrt(static_cast<double>(sqrLength));
      return {static_cast<float>(static_cast<double>(x) / length),
              static_cast<float>(static_cast<double>(y) / length),
              static_cast<float>(static_cast<double>(z) / length)};
    }
  }
}

Quaternion RandomGenerator::rotation() {
  // Marsaglia's construction of a uniform point on the 4-sphere from two points in the disc,
  // which is a uniformly distributed rotation.
  std::int64_t x1, y1, s1, x2, y2, s2;
  const std::int64_t r2 = kSteps * kSteps;
  do {
    x1 = LatticeCoordinate();
    y1 = LatticeCoordinate();
    s1 = x1 * x1 + y1 * y1;
  } while (s1 > r2);
  do {
    x2 = LatticeCoordinate();
    y2 = LatticeCoordinate();
    s2 = x2 * x2 + y2 * y2;
  } while (s2 > r2);
  double scale = std::sqrt(static_cast<double>(r2 - s1) / static_cast<double>(s2));
  double k = static_cast<double>(kSteps);
  return Quaternion(static_cast<float>(static_cast<double>(x1) / k),
                    static_cast<float>(static_cast<double>(y1) / k),
                    static_cast<float>(static_cast<double>(x2) * scale / k),
                    static_cast<float>(static_cast<double>(y2) * scale / k))
      .normalized();
}

}  // namespace swarm
