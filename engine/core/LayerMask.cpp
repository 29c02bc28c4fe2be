/*
 * Translates between layer indices and names through one shared table of 32 strings, which starts
 * with defaults and is changed by Define.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace swarm {
namespace {
std::array<std::string, 32>& names() {
  static std::array<std::string, 32> n = [] {
    std::array<std::string, 32> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    a[8] = "Enemy";
    a[9] = "Overlay";  // hidden from the main camera behind full-screen prompts
    a[10] = "Player";
    a[11] = "Tree";
    a[12] = "Ground";
    return a;
  }();
  return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed entries are empty, so with the defaults an empty name would otherwise match index 3.
  if (name.empty()) return -1;
  const auto& n = names();
  for (int i = 0; i < 32; ++i)
    if (n[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<const char*> list) {
  std::uint32_t v = 0;
  for (const char* name : list) {
    const int l = NameToLayer(name);
    // A name at index 8 adds 256; if no name is known the mask stays 0.
    if (l >= 0) v |= 1u << l;
  }
  return LayerMask(v);
}

void LayerMask::Define(int layer, const std::string& name) {
  // An index outside the table is ignored silently.
  if (layer >= 0 && layer < 32) names()[static_cast<std::size_t>(layer)] = name;
}

}  // namespace swarm
