#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace swarm {

// The 32 named layers and masks over them. The engine names layers 0-5 as component engines
// usually do; the game's layers are defined at start-up (Define) or use the defaults below.
struct LayerMask {
  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t v) : value(v) {}  // NOLINT: masks read as plain ints
  constexpr operator std::uint32_t() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value >> layer) & 1u;
  }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  // Unknown names are skipped.
  static LayerMask GetMask(std::initializer_list<const char*> names);
  // Names a layer (index 0-31); an empty name frees it.
  static void Define(int layer, const std::string& name);
};

}  // namespace swarm
