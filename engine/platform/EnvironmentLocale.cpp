/*
 * Reads the locale and the system language from environment variables, asking again on each call.
 * A recognised SWARM_SYSTEM_LANGUAGE wins; otherwise the language comes from HostTag().
 */
#include "engine/platform/EnvironmentLocale.h"

#include <cstdlib>

#include "engine/core/Debug.h"

namespace swarm {

LocaleTag EnvironmentLocale::HostTag() const {
  return FromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

SystemLanguage EnvironmentLocale::HostSystemLanguage() const {
  const char* named = std::getenv("SWARM_SYSTEM_LANGUAGE");
  // An empty variable counts as unset and gives no warning.
  if (named && *named) {
    if (auto language = LanguageNamed(named)) return *language;
    // Said once per value: the start-up reads the language more than once.
    static std::string warned;
    if (warned != named) {
      warned = named;
      Debug::LogWarning(std::string("SWARM_SYSTEM_LANGUAGE \"") + named +
                        "\" names no system language; the locale's language is used");
    }
  }
  return LanguageOf(HostTag());
}

}  // namespace swarm
