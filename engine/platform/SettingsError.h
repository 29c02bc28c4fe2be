#pragma once

#include <stdexcept>
#include <string>

namespace swarm {

// A platform settings file that is missing, unreadable or wrong. Thrown only while loading; the
// message names the setting and the file.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace swarm
