#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "game/skills/SharedList.h"

namespace swarm {

// SharedList fields in JSON: an array. Reading makes a new list (a key that is absent or null
// leaves the field as it was); a list that is none is left out by the writer.
template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, SharedList<T>& out) {
  std::vector<T> items;
  JsonRead(reader, node, items);
  out = SharedList<T>(std::move(items));
}

// Bounds stated beside a SharedList field apply to each entry, as for a vector.
template <class T>
void JsonCheck(JsonReader& reader, const SharedList<T>& values, const JsonRange& range) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    reader.path().PushIndex(i);
    JsonCheck(reader, values[i], range);
    reader.path().Pop();
  }
}
template <class T>
void JsonCheck(JsonReader&, const SharedList<T>&, const JsonCount&) {}

template <class T>
void JsonWrite(JsonWriter& writer, const SharedList<T>& value) {
  writer.BeginArray();
  for (std::size_t i = 0; i < value.size(); ++i) {
    writer.Element(i);
    JsonWrite(writer, static_cast<const T&>(value[i]));
    writer.EndItem();
  }
  writer.EndArray();
}

}  // namespace swarm
