#pragma once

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
// JsonRecord<T> tells such records apart from plain values.
struct JsonFieldProbe {
  template <class F>
  void operator()(const char*, F&) {}
};

template <class T>
concept JsonRecord = requires(T& record, JsonFieldProbe& probe) {
  record.Fields(probe);
};

}  // namespace swarm
