#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonPath.h"
#include "engine/data/JsonRecord.h"

namespace swarm {

struct Vector2;
struct Vector3;
struct Color;

// Writes a record (see JsonRecord.h), a vector or a map of them as JSON text that ReadJson reads
// back to an equal value: fields in their Fields order, an empty optional left out, floats and
// doubles in the shortest text that reads back exactly. indent < 0 writes one line without
// spaces; otherwise each member goes on its own line, indented by `indent` spaces per level.
// A NaN or infinite number, which JSON cannot hold, throws DataError naming the field.
template <class T>
std::string WriteJson(const T& value, int indent = 2);

// The non-template half of the writing; WriteJson is the way to use it.
class JsonWriter {
 public:
  explicit JsonWriter(int indent);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Start the next member or element; the value written next belongs to it, then EndItem.
  void Field(const char* name);
  void MapKey(const std::string& key);
  void Element(std::size_t index);
  void EndItem();

  void Value(int value);
  void Value(long long value);
  void Value(float value);
  void Value(double value);
  void Value(bool value);
  void Value(const std::string& value);
  void Value(const char* value) { Value(std::string(value)); }
  void Value(const Vector2& value);
  void Value(const Vector3& value);
  void Value(const Color& value);
  void Null();

  // The text written so far.
  std::string Take();

  // The visitor handed to a record's Fields.
  class RecordVisitor {
   public:
    explicit RecordVisitor(JsonWriter& writer) : writer_(writer) {}
    // Bounds (JsonRange, JsonCount) are the reader's business.
    template <class F, class... Limits>
    void operator()(const char* key, F& field, const Limits&...);

   private:
    JsonWriter& writer_;
  };

 private:
  void NextItem();
  void Newline(std::size_t depth);
  void Number(const std::string& text, bool finite);
  void FloatMember(const char* name, float value);

  std::string out_;
  int indent_;
  std::vector<std::size_t> counts_;  // items written in each open object or array
  JsonPath path_;
};

template <class T>
void JsonWrite(JsonWriter& writer, const T& value);
template <class T>
void JsonWrite(JsonWriter& writer, const std::vector<T>& value);
template <class T>
void JsonWrite(JsonWriter& writer, const std::optional<T>& value);
template <class T>
void JsonWrite(JsonWriter& writer, const std::map<std::string, T>& value);

template <class T>
void JsonWrite(JsonWriter& writer, const T& value) {
  if constexpr (JsonRecord<T>) {
    writer.BeginObject();
    JsonWriter::RecordVisitor visitor(writer);
    // Fields is declared non-const so that one declaration serves reading too; the writer's
    // visitor only reads.
    const_cast<T&>(value).Fields(visitor);
    writer.EndObject();
  } else if constexpr (std::is_enum_v<T>) {
    writer.Value(static_cast<long long>(value));
  } else {
    writer.Value(value);
  }
}

template <class T>
void JsonWrite(JsonWriter& writer, const std::vector<T>& value) {
  writer.BeginArray();
  for (std::size_t i = 0; i < value.size(); ++i) {
    writer.Element(i);
    JsonWrite(writer, static_cast<const T&>(value[i]));
    writer.EndItem();
  }
  writer.EndArray();
}

template <class T>
void JsonWrite(JsonWriter& writer, const std::optional<T>& value) {
  if (value) {
    JsonWrite(writer, *value);
  } else {
    writer.Null();
  }
}

template <class T>
void JsonWrite(JsonWriter& writer, const std::map<std::string, T>& value) {
  writer.BeginObject();
  for (const auto& [key, item] : value) {
    writer.MapKey(key);
    JsonWrite(writer, item);
    writer.EndItem();
  }
  writer.EndObject();
}

template <class F, class... Limits>
void JsonWriter::RecordVisitor::operator()(const char* key, F& field, const Limits&...) {
  if constexpr (requires { field.has_value(); }) {
    if (!field.has_value()) return;
  }
  writer_.Field(key);
  JsonWrite(writer_, static_cast<const F&>(field));
  writer_.EndItem();
}

template <class T>
std::string WriteJson(const T& value, int indent) {
  JsonWriter writer(indent);
  JsonWrite(writer, value);
  return writer.Take();
}

}  // namespace swarm
