#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace swarm {

// The three kinds of stored preference. The numbers are what the SQLite store keeps.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

// One stored preference value: its kind and the member for that kind.
struct PrefValue {
  PrefKind kind = PrefKind::Int;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  static PrefValue Int(int value) {
    PrefValue v;
    v.intValue = value;
    return v;
  }
  static PrefValue Float(float value) {
    PrefValue v;
    v.kind = PrefKind::Float;
    v.floatValue = value;
    return v;
  }
  static PrefValue String(std::string value) {
    PrefValue v;
    v.kind = PrefKind::String;
    v.stringValue = std::move(value);
    return v;
  }

  // "int", "float" or "string".
  static const char* KindName(PrefKind kind) {
    switch (kind) {
      case PrefKind::Int:
        return "int";
      case PrefKind::Float:
        return "float";
      case PrefKind::String:
        return "string";
    }
    return "unknown";
  }

  // Same kind and same value; floats compare by their bits, so -0 differs from 0 and a NaN
  // equals itself.
  bool SameAs(const PrefValue& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
      case PrefKind::Int:
        return intValue == other.intValue;
      case PrefKind::Float:
        return FloatBits(floatValue) == FloatBits(other.floatValue);
      case PrefKind::String:
        return stringValue == other.stringValue;
    }
    return false;
  }

  static std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }
};

}  // namespace swarm
