#pragma once

#include "engine/platform/Locale.h"

namespace swarm {

// The locale of this process's environment (LC_ALL, LC_MESSAGES, LANG), read at every query so a
// change of the environment is seen at once.
class EnvironmentLocale : public Locale {
 protected:
  LocaleTag HostTag() const override;
};

}  // namespace swarm
