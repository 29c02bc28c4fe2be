#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/Prefab.h"

namespace swarm {

// Templates and assets by resource path ("Enemy/10003", "Skill/Coin", "Sound/hit").
// Registration happens at start-up (game/scene); loading an unknown path returns null and logs
// once per path, so a missing asset degrades instead of stopping the game.
class Resources {
 public:
  static void Register(const std::string& path, Prefab prefab);
  // The template at `path`, or null.
  static const Prefab* LoadPrefab(const std::string& path);

  // Any asset type: text, sprite, audio clip... Replaces what was at the path for that type.
  template <class T>
  static void Add(const std::string& path, std::shared_ptr<T> asset) {
    AddAsset(std::type_index(typeid(T)), path, std::shared_ptr<void>(std::move(asset)));
  }
  template <class T>
  static T* Load(const std::string& path) {
    return static_cast<T*>(LoadAsset(std::type_index(typeid(T)), path, typeid(T).name()));
  }
  static bool Exists(const std::string& path);
  // Drops everything (tests, a new boot).
  static void Clear();

 private:
  static void AddAsset(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
  static void* LoadAsset(std::type_index type, const std::string& path, const char* typeName);
};

template <>
inline const Prefab* Resources::Load<const Prefab>(const std::string& path) {
  return LoadPrefab(path);
}

}  // namespace swarm
