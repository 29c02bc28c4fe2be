/*
 * Returns the compiled-in SWARM_BUILD_ID, or "unknown" when the build defines none.
 */
#include "engine/platform/BuildVersion.h"

#ifndef SWARM_BUILD_ID
#define SWARM_BUILD_ID "unknown"
#endif

namespace swarm {

const char* BuildVersion() {
  return SWARM_BUILD_ID;
}

}  // namespace swarm
