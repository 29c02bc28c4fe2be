#include <string>

#include "engine/platform/PlatformSettings.h"
#include "fuzz/FuzzTargets.h"

namespace swarm::fuzz {

int Settings(const std::uint8_t* data, std::size_t size) {
  try {
    PlatformSettings::Parse(std::string(reinterpret_cast<const char*>(data), size),
                            "platform.json");
  } catch (const SettingsError&) {
    // Refused with a message naming the setting.
  }
  return 0;
}

}  // namespace swarm::fuzz

SWARM_FUZZ_ENTRY(Settings)
