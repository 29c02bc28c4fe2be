#pragma once

#include "engine/math/RandomGenerator.h"

namespace swarm {

// The shared game-wide generator, as static calls. Until InitState is called it runs as if
// seeded with 0; the application seeds it at start-up, and a replay seeds it with the recorded
// seed. See RandomGenerator for the meaning of each draw.
class Random {
 public:
  using State = RandomGenerator::State;

  static void InitState(int seed) { generator().InitState(seed); }
  static State state() { return generator().state(); }
  static void state(const State& s) { generator().state(s); }

  static float value() { return generator().value(); }
  // [min, max) for min < max, (max, min] for max < min, min when equal.
  static int Range(int min, int max) { return generator().Range(min, max); }
  // Both ends included.
  static float Range(float min, float max) { return generator().Range(min, max); }
  template <class A, class B>
  requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
           (std::is_floating_point_v<A> ||
            std::is_floating_point_v<B>)&&!(std::is_same_v<A, float> &&
                                            std::is_same_v<B, float>)) static float Range(A min,
                                                                                          B max) {
    return generator().Range(static_cast<float>(min), static_cast<float>(max));
  }
  static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
  static Quaternion rotation() { return generator().rotation(); }

  // The instance behind the static calls.
  static RandomGenerator& generator();
};

}  // namespace swarm
