/*
 * Passes the three locale variables, LC_ALL first, to FromEnvironment at each query.
 */
#include "engine/platform/EnvironmentLocale.h"

#include <cstdlib>

namespace swarm {

LocaleTag EnvironmentLocale::HostTag() const {
  return FromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace swarm
