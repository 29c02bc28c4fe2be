/*
 * Holds the one static source that nested scopes save and restore, and turns a source number into
 * its label.
 */
#include "game/enemies/HitSource.h"

namespace swarm {

int HitSource::current_ = HitSource::kOther;

std::string HitSource::Name(int source) {
  switch (source) {
    case kIce:
      return "ice";
    case kFire:
      return "fire";
    case kPoison:
      return "poison";
    case kThunder:
      return "thunder";
    case kWind:
      return "wind";
    case kUltimate:
      return "ultimate";
    case kThunderSwords:
      return "thunderSwords";
    default:
      break;
  }
  // Unlisted numbers below 100 share "other" with kOther; 104 gives "104".
  return source >= 100 ? std::to_string(source) : "other";
}

}  // namespace swarm
