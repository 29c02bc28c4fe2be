/*
 * Maps mesh kinds to their text names and back through one table indexed by the enum's value.
 * Lookup by name is a linear scan with a forgiving comparison, and the first match wins.
 */
#include "engine/anim/MeshKind.h"

namespace swarm {
namespace {

// Counts the kinds only while None stays the last enumerator. The names below must follow the
// enum's order, as a missing one would shift those after it.
constexpr int kKindCount = static_cast<int>(MeshKind::None) + 1;
constexpr std::string_view kNames[kKindCount] = {
    "cube",          "sphere",     "capsule",     "cylinder",   "quad",       "hero",
    "monster",       "boss",       "sword",       "projectile", "orb",        "ground_tile",
    "tree",          "rock",       "ring",        "marker",     "slime",      "beetle",
    "bat",           "golem",      "spider",      "mushroom",   "wisp",       "crab",
    "imp",           "boss_slime", "boss_beetle", "boss_bat",   "boss_golem", "boss_spider",
    "boss_mushroom", "boss_wisp",  "boss_crab",   "boss_imp",   "none"};

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool Skipped(char c) {
  return c == '_' || c == '-' || c == ' ';
}

// Compares ignoring case and the separator characters, without building strings.
bool SameName(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && Skipped(a[i])) ++i;
    while (j < b.size() && Skipped(b[j])) ++j;
    // Separators are skipped before this test, so trailing ones do not matter: "Ground Tile-"
    // matches "ground_tile", while "boss" runs out before "boss_imp" does.
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (Lower(a[i]) != Lower(b[j])) return false;
    ++i;
    ++j;
  }
}

}  // namespace

std::string_view MeshKindName(MeshKind kind) {
  const int i = static_cast<int>(kind);
  // A value cast from outside the enum's range reads as "none".
  return i >= 0 && i < kKindCount ? kNames[i] : kNames[kKindCount - 1];
}

bool MeshKindFromName(std::string_view name, MeshKind& out) {
  for (int i = 0; i < kKindCount; ++i)
    if (SameName(kNames[i], name)) {
      out = static_cast<MeshKind>(i);
      return true;
    }
  return false;
}

}  // namespace swarm
