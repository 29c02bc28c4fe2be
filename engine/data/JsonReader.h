#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonPath.h"
#include "engine/data/JsonRecord.h"

namespace swarm {

struct Vector2;
struct Vector3;
struct Color;

// A value inside a parsed document; only JsonReader looks inside.
struct JsonNode;

// Reads JSON text into records by exact field name (see JsonRecord.h).
//
// Rules: a key that is absent, or present with null, leaves the field as the record's constructor
// made it; keys the record does not name are ignored. A present vector, map or optional is
// replaced by what the text holds; a present record, Vector2/3 ({"x", "y", "z"}) or Color
// ({"r", "g", "b", "a"}) is filled member by member, so its missing members keep their values.
// Enums are read as integers. A value of the wrong type (a string for an int, 2.5 for an int, a
// number beyond the field's range, an array for a record...) throws DataError naming the file,
// the record path and the field; malformed text throws DataError naming the file, line and
// column.
//
//   auto table = ReadJson<LevelTable>(text, "levels.json");
//   auto monsters = ReadJson<std::vector<Monster>>(text, "monsters.json");
template <class T>
T ReadJson(const std::string& text, const std::string& fileName);
template <class T>
void ReadJsonInto(T& out, const std::string& text, const std::string& fileName);

// The parser and the non-template half of the reading; ReadJson is the way to use it.
class JsonReader {
 public:
  // Parses `text`; throws DataError on malformed text.
  JsonReader(const std::string& text, const std::string& fileName);
  ~JsonReader();
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  // The document, nullptr when it is null.
  const JsonNode* Root() const;
  // Throws unless the node is an object.
  void ExpectObject(const JsonNode* node);
  // A member of an object (checked by ExpectObject), nullptr when absent or null.
  const JsonNode* Member(const JsonNode* object, const char* key) const;
  // Throws unless the node is an array; returns its length.
  std::size_t ExpectArray(const JsonNode* node);
  // Element i of an array, nullptr when null.
  const JsonNode* Element(const JsonNode* array, std::size_t i) const;
  // The non-null members of an object (checked by ExpectObject), in key order.
  std::vector<std::pair<const std::string*, const JsonNode*>> Members(const JsonNode* object) const;

  void Read(const JsonNode* node, int& out);
  void Read(const JsonNode* node, long long& out);
  void Read(const JsonNode* node, float& out);
  void Read(const JsonNode* node, double& out);
  void Read(const JsonNode* node, bool& out);
  void Read(const JsonNode* node, std::string& out);
  void Read(const JsonNode* node, Vector2& out);
  void Read(const JsonNode* node, Vector3& out);
  void Read(const JsonNode* node, Color& out);
  // An integral number within [min, max] (2.0 counts as integral, 2.5 does not).
  long long ReadInteger(const JsonNode* node, long long min, long long max);

  // Bounds stated beside a field (JsonRecord.h): throw for the current path when outside.
  void CheckCount(const JsonNode* node, const JsonCount& count);
  void CheckCount(const JsonNode*, const JsonRange&) {}
  void CheckRange(double value, bool integral, const JsonRange& range);
  void CheckRange(const Vector2& value, const JsonRange& range);
  void CheckRange(const Vector3& value, const JsonRange& range);
  void CheckRange(const Color& value, const JsonRange& range);

  JsonPath& path() { return path_; }
  // Throws DataError for the current path.
  [[noreturn]] void Fail(const std::string& message) const;

  // The visitor handed to a record's Fields.
  class RecordVisitor {
   public:
    RecordVisitor(JsonReader& reader, const JsonNode* object) : reader_(reader), object_(object) {}
    template <class F, class... Limits>
    void operator()(const char* key, F& field, const Limits&... limits);

   private:
    JsonReader& reader_;
    const JsonNode* object_;
  };

 private:
  [[noreturn]] void FailExpected(const JsonNode* found, const char* expected) const;
  void ReadFloatMember(const JsonNode* object, const char* key, float& out);

  struct Document;
  std::unique_ptr<Document> doc_;
  std::string file_;
  JsonPath path_;
};

template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, T& out);
template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::vector<T>& out);
template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::optional<T>& out);
template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::map<std::string, T>& out);

template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, T& out) {
  if constexpr (JsonRecord<T>) {
    reader.ExpectObject(node);
    JsonReader::RecordVisitor visitor(reader, node);
    out.Fields(visitor);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    constexpr long long lo =
        std::is_signed_v<U> ? static_cast<long long>(std::numeric_limits<U>::min()) : 0;
    constexpr long long hi =
        static_cast<unsigned long long>(std::numeric_limits<U>::max()) >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max())
            ? std::numeric_limits<long long>::max()
            : static_cast<long long>(std::numeric_limits<U>::max());
    out = static_cast<T>(static_cast<U>(reader.ReadInteger(node, lo, hi)));
  } else {
    reader.Read(node, out);
  }
}

template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::vector<T>& out) {
  std::size_t n = reader.ExpectArray(node);
  std::vector<T> items;
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    T item{};
    if (const JsonNode* element = reader.Element(node, i)) {
      reader.path().PushIndex(i);
      JsonRead(reader, element, item);
      reader.path().Pop();
    }
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::optional<T>& out) {
  T value{};
  JsonRead(reader, node, value);
  out = std::move(value);
}

template <class T>
void JsonRead(JsonReader& reader, const JsonNode* node, std::map<std::string, T>& out) {
  reader.ExpectObject(node);
  std::map<std::string, T> items;
  for (const auto& [key, value] : reader.Members(node)) {
    reader.path().PushKey(*key);
    JsonRead(reader, value, items[*key]);
    reader.path().Pop();
  }
  out = std::move(items);
}

// The bounds of a field read: JsonRange on the value (every entry of a list or map, every
// component of a vector); JsonCount was checked before reading.
template <class T>
void JsonCheck(JsonReader& reader, const T& value, const JsonRange& range) {
  if constexpr (std::is_enum_v<T>) {
    reader.CheckRange(static_cast<double>(static_cast<long long>(value)), true, range);
  } else if constexpr (std::is_same_v<T, bool> || !std::is_arithmetic_v<T>) {
    // Vector2, Vector3 and Color; anything else has no numbers to bound and fails to compile.
    reader.CheckRange(value, range);
  } else {
    reader.CheckRange(static_cast<double>(value), std::is_integral_v<T>, range);
  }
}
template <class T>
void JsonCheck(JsonReader& reader, const std::vector<T>& values, const JsonRange& range) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    reader.path().PushIndex(i);
    JsonCheck(reader, values[i], range);
    reader.path().Pop();
  }
}
template <class T>
void JsonCheck(JsonReader& reader, const std::optional<T>& value, const JsonRange& range) {
  if (value) JsonCheck(reader, *value, range);
}
template <class T>
void JsonCheck(JsonReader& reader, const std::map<std::string, T>& values, const JsonRange& range) {
  for (const auto& [key, value] : values) {
    reader.path().PushKey(key);
    JsonCheck(reader, value, range);
    reader.path().Pop();
  }
}
template <class T>
void JsonCheck(JsonReader&, const T&, const JsonCount&) {}

template <class F, class... Limits>
void JsonReader::RecordVisitor::operator()(const char* key, F& field, const Limits&... limits) {
  const JsonNode* child = reader_.Member(object_, key);
  if (child == nullptr) return;
  reader_.path().PushField(key);
  (reader_.CheckCount(child, limits), ...);
  JsonRead(reader_, child, field);
  (JsonCheck(reader_, field, limits), ...);
  reader_.path().Pop();
}

template <class T>
void ReadJsonInto(T& out, const std::string& text, const std::string& fileName) {
  JsonReader reader(text, fileName);
  if (const JsonNode* root = reader.Root()) JsonRead(reader, root, out);
}

template <class T>
T ReadJson(const std::string& text, const std::string& fileName) {
  T out{};
  ReadJsonInto(out, text, fileName);
  return out;
}

}  // namespace swarm
