#pragma once

#include "engine/platform/Locale.h"

namespace swarm {

// The locale of this process's environment (LC_ALL, LC_MESSAGES, LANG), read at every query so a
// change of the environment is seen at once. The system language is SWARM_SYSTEM_LANGUAGE when
// it names one ("German", "Unknown"; see Locale::LanguageName), else the locale's own language.
class EnvironmentLocale : public Locale {
 protected:
  LocaleTag HostTag() const override;
  SystemLanguage HostSystemLanguage() const override;
};

}  // namespace swarm
