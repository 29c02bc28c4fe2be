/*
 * Holds templates and typed assets in one process-wide store. Failed lookups go through
 * ReportMissing, which logs each kind and path once, and return null.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/Debug.h"

namespace swarm {
namespace {
struct Store {
  std::map<std::string, Prefab> prefabs;
  // The type is part of the key, so a text and a sprite can share a path and Load can cast back
  // from void.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
  std::set<std::string> reported;
};
Store& store() {
  static Store s;
  return s;
}
void ReportMissing(const std::string& what, const std::string& path) {
  if (store().reported.insert(what + ":" + path).second)
    Debug::LogWarning("Resources: nothing at '" + path + "' (" + what + ")");
}
}  // namespace

void Resources::Register(const std::string& path, Prefab prefab) {
  store().prefabs[path] = std::move(prefab);
}

const Prefab* Resources::LoadPrefab(const std::string& path) {
  auto& p = store().prefabs;
  auto it = p.find(path);
  if (it == p.end()) {
    ReportMissing("template", path);
    return nullptr;
  }
  // Map nodes do not move, so this pointer survives later registrations, but not Clear.
  return &it->second;
}

bool Resources::Exists(const std::string& path) {
  if (store().prefabs.count(path)) return true;
  // Keys sort by type first, so a path alone needs a full scan.
  for (const auto& [key, value] : store().assets)
    if (key.second == path) return true;
  return false;
}

void Resources::Clear() {
  // Also forgets the reported paths, so they can warn again.
  store() = Store{};
}

void Resources::AddAsset(std::type_index type, const std::string& path,
                         std::shared_ptr<void> asset) {
  store().assets[{type, path}] = std::move(asset);
}

void* Resources::LoadAsset(std::type_index type, const std::string& path, const char* typeName) {
  auto& a = store().assets;
  auto it = a.find({type, path});
  if (it == a.end()) {
    ReportMissing(typeName, path);
    return nullptr;
  }
  return it->second.get();
}

}  // namespace swarm
