/*
 * Maps shapes to names and back through one table, comparing squashed spellings on lookup.
 */
#include "render/MeshShape.h"

#include <string>

namespace swarm {
namespace {

// The order must match the MeshShape enum, since the value is the index; a missing entry would
// still compile and leave an empty name.
constexpr std::string_view kNames[kMeshShapeCount] = {
    "cube",          "sphere",     "capsule",     "cylinder",   "quad",       "hero",
    "monster",       "boss",       "sword",       "projectile", "orb",        "ground_tile",
    "tree",          "rock",       "ring",        "marker",     "slime",      "beetle",
    "bat",           "golem",      "spider",      "mushroom",   "wisp",       "crab",
    "imp",           "boss_slime", "boss_beetle", "boss_bat",   "boss_golem", "boss_spider",
    "boss_mushroom", "boss_wisp",  "boss_crab",   "boss_imp"};

// "Boss-Slime" and "boss_slime" both become "bossslime"; only ASCII letters are lowered.
std::string Squash(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '_' || c == '-' || c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace

std::string_view MeshShapeName(MeshShape shape) {
  const int i = static_cast<int>(shape);
  return i >= 0 && i < kMeshShapeCount ? kNames[i] : std::string_view();
}

bool MeshShapeFromName(std::string_view name, MeshShape& out) {
  const std::string key = Squash(name);
  // Table names are squashed too, since some contain underscores; out stays untouched when nothing
  // matches.
  for (int i = 0; i < kMeshShapeCount; ++i)
    if (Squash(kNames[i]) == key) {
      out = static_cast<MeshShape>(i);
      return true;
    }
  return false;
}

}  // namespace swarm
