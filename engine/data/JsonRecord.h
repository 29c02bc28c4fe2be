#pragma once

#include <cstddef>

namespace swarm {

// A record readable from and writable to JSON declares its fields once, by their exact JSON
// names, for a visitor that the reader and the writer supply:
//
//   struct MonsterGroup {
//     int count = 1;
//     std::vector<int> IDs;
//     template <class V> void Fields(V& v) { v("count", count); v("IDs", IDs); }
//   };
//
// A field may state the bounds its value must keep, after the field, in either order:
//
//     v("Hp", Hp, JsonRange{1, 10000000});
//     v("scenery", scenery, JsonCount{0, 1024});
//     v("Monster_Coins", Monster_Coins, JsonCount{1, 64}, JsonRange{-1000, 1000});
//
// JsonRange bounds a number, every number of a list or map, and every component of a
// Vector2/3 or Color; JsonCount bounds the number of entries of a list or map, and is checked
// before the list is built, so a table cannot make the loader allocate without limit. The reader
// refuses a value outside with an error naming the file, the record, the field and the bounds;
// the writer ignores them. Values that drive counts, sizes, hit points, weights, durations and
// the like state bounds, so that the arithmetic done with them cannot overflow.
struct JsonRange {
  double min;
  double max;
};
struct JsonCount {
  std::size_t min;
  std::size_t max;
};

// JsonRecord<T> tells such records apart from plain values.
struct JsonFieldProbe {
  template <class F, class... Limits>
  void operator()(const char*, F&, const Limits&...) {}
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldProbe& probe) {
  record.Fields(probe);
};

}  // namespace swarm
