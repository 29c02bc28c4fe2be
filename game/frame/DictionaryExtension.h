#pragma once

namespace swarm {

// Map lookups that never fail.
class DictionaryExtension {
 public:
  // The value under `key`, or a value-initialised one (null, 0, empty) when the key is absent.
  // Works with std::map, std::unordered_map and anything with find/end/mapped_type.
  template <class Map>
  static typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    if (it == map.end()) return typename Map::mapped_type{};
    return it->second;
  }

  DictionaryExtension() = delete;
};

}  // namespace swarm
