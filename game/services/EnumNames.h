#pragma once

#include <cstddef>
#include <string>

namespace swarm {

// The text of an enumeration value from its table of member names: the member's name, or the
// value's number for a value that is no member (as an enumeration's own text reads).
template <std::size_t N>
std::string EnumName(const char* const (&names)[N], int value) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) return std::to_string(value);
  return names[value];
}

}  // namespace swarm
