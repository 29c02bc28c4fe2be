/*
 * Builds the one shared generator on first call, whatever the static-initialisation order.
 */
#include "engine/math/Random.h"

namespace swarm {

RandomGenerator& Random::generator() {
  static RandomGenerator shared(0);
  return shared;
}

}  // namespace swarm
