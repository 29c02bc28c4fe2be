/*
 * Turns JSON text into C++ values, checking type and range on the way and reporting a mismatch as
 * a DataError. The constructor parses the whole text into a document the reader owns; node
 * pointers are addresses inside it and die with the reader. The header's templates walk down from
 * Root through Member, Element and Members, and call Read for the leaves. They share path_ with
 * the code here: a segment is pushed before descending and popped after, so Fail can name the
 * current place.
 */
#include "engine/data/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/data/NumberText.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {

using Json = nlohmann::json;

// Lets the header hold the document by pointer without naming an nlohmann type.
struct JsonReader::Document {
  Json json;
};

namespace {

// JsonNode is never defined: a node pointer is a Json pointer in disguise.
const Json& J(const JsonNode* node) {
  return *reinterpret_cast<const Json*>(node);
}
const JsonNode* N(const Json& json) {
  return reinterpret_cast<const JsonNode*>(&json);
}

std::string Describe(const Json& json) {
  // The default handler would throw its own exception on invalid UTF-8 while an error message is
  // being built; replace prints a substitute character.
  std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace

JsonReader::JsonReader(const std::string& text, const std::string& fileName)
    : doc_(std::make_unique<Document>()), file_(fileName) {
  JsonText::Parse(text, fileName, doc_->json);
}

// Defined here because unique_ptr needs the complete Document to delete it.
JsonReader::~JsonReader() = default;

const JsonNode* JsonReader::Root() const {
  return doc_->json.is_null() ? nullptr : N(doc_->json);
}

void JsonReader::Fail(const std::string& message) const {
  throw DataError(file_, path_.Record(), path_.Field(), message);
}

void JsonReader::FailExpected(const JsonNode* found, const char* expected) const {
  Fail(std::string("expected ") + expected + ", found " + Describe(J(found)));
}

void JsonReader::ExpectObject(const JsonNode* node) {
  if (!J(node).is_object()) FailExpected(node, "an object");
}

const JsonNode* JsonReader::Member(const JsonNode* object, const char* key) const {
  const Json& json = J(object);
  auto it = json.find(key);
  // Null is treated like a missing key: the visitor returns before reading, so the field keeps its
  // value and its bounds go unchecked.
  if (it == json.end() || it->is_null()) return nullptr;
  return N(*it);
}

std::size_t JsonReader::ExpectArray(const JsonNode* node) {
  if (!J(node).is_array()) FailExpected(node, "an array");
  return J(node).size();
}

const JsonNode* JsonReader::Element(const JsonNode* array, std::size_t i) const {
  // The const operator[] does no bounds check, so i must be below the length ExpectArray returned.
  // For a null element the vector reader still appends a default item, which keeps later indexes
  // in step.
  const Json& element = J(array)[i];
  return element.is_null() ? nullptr : N(element);
}

std::vector<std::pair<const std::string*, const JsonNode*>> JsonReader::Members(
    const JsonNode* object) const {
  std::vector<std::pair<const std::string*, const JsonNode*>> members;
  const Json& json = J(object);
  for (auto it = json.begin(); it != json.end(); ++it) {
    // The key pointers refer to strings inside the document. Skipping null means a map gets no
    // entry for that key.
    if (!it->is_null()) members.emplace_back(&it.key(), N(*it));
  }
  return members;
}

long long JsonReader::ReadInteger(const JsonNode* node, long long min, long long max) {
  const Json& json = J(node);
  long long value = 0;
  bool inRange = true;
  // Must be tested first, since is_number_integer is also true for unsigned values, and
  // 9223372036854775808 would not fit the signed read below.
  if (json.is_number_unsigned()) {
    auto u = json.get<std::uint64_t>();
    inRange = u <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    value = inRange ? static_cast<long long>(u) : 0;
  } else if (json.is_number_integer()) {
    value = json.get<std::int64_t>();
  } else if (json.is_number_float()) {
    double d = json.get<double>();
    if (std::trunc(d) != d) FailExpected(node, "an integer");
    // The upper bound is strict because 2^63 - 1 has no exact double and would round up to 2^63,
    // which long long cannot hold. The test precedes the cast, which is undefined outside the
    // range.
    inRange = d >= -9223372036854775808.0 && d < 9223372036854775808.0;
    value = inRange ? static_cast<long long>(d) : 0;
  } else {
    FailExpected(node, "an integer");
  }
  // inRange is needed besides the bounds: an unrepresentable number left value at 0, which could
  // lie within them.
  if (!inRange || value < min || value > max) {
    Fail("integer out of range [" + NumberText::Int(min) + ", " + NumberText::Int(max) +
         "], found " + Describe(json));
  }
  return value;
}

void JsonReader::Read(const JsonNode* node, int& out) {
  out = static_cast<int>(
      ReadInteger(node, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void JsonReader::Read(const JsonNode* node, long long& out) {
  out = ReadInteger(node, std::numeric_limits<long long>::min(),
                    std::numeric_limits<long long>::max());
}

void JsonReader::Read(const JsonNode* node, double& out) {
  // Integers are accepted too, so 3 reads as 3.0.
  if (!J(node).is_number()) FailExpected(node, "a number");
  out = J(node).get<double>();
}

void JsonReader::Read(const JsonNode* node, float& out) {
  double value = 0;
  Read(node, value);
  auto narrowed = static_cast<float>(value);
  // 1e39 fits a double but narrows to infinity, so the test follows the cast. A tiny 1e-50 becomes
  // 0 and passes.
  if (std::isinf(narrowed)) Fail("number out of range for a float, found " + Describe(J(node)));
  out = narrowed;
}

void JsonReader::Read(const JsonNode* node, bool& out) {
  if (!J(node).is_boolean()) FailExpected(node, "true or false");
  out = J(node).get<bool>();
}

void JsonReader::Read(const JsonNode* node, std::string& out) {
  if (!J(node).is_string()) FailExpected(node, "a string");
  out = J(node).get_ref<const std::string&>();
}

void JsonReader::ReadFloatMember(const JsonNode* object, const char* key, float& out) {
  if (const JsonNode* member = Member(object, key)) {
    // With the component pushed, an error in position.x reports field x of record position.
    path_.PushField(key);
    Read(member, out);
    path_.Pop();
  }
}

void JsonReader::Read(const JsonNode* node, Vector2& out) {
  if (!J(node).is_object()) FailExpected(node, "an object {\"x\", \"y\"}");
  ReadFloatMember(node, "x", out.x);
  ReadFloatMember(node, "y", out.y);
}

void JsonReader::Read(const JsonNode* node, Vector3& out) {
  if (!J(node).is_object()) FailExpected(node, "an object {\"x\", \"y\", \"z\"}");
  ReadFloatMember(node, "x", out.x);
  ReadFloatMember(node, "y", out.y);
  ReadFloatMember(node, "z", out.z);
}

void JsonReader::Read(const JsonNode* node, Color& out) {
  if (!J(node).is_object()) FailExpected(node, "an object {\"r\", \"g\", \"b\", \"a\"}");
  ReadFloatMember(node, "r", out.r);
  ReadFloatMember(node, "g", out.g);
  ReadFloatMember(node, "b", out.b);
  ReadFloatMember(node, "a", out.a);
}

namespace {

// Bounds print as whole numbers where they are ones.
std::string BoundText(double value) {
  // Below 1e15 a whole double converts to long long exactly; larger or infinite bounds take the
  // other branch, as 0.5 does.
  if (std::trunc(value) == value && std::fabs(value) < 1e15)
    return NumberText::Int(static_cast<long long>(value));
  return NumberText::RoundTrip(value);
}

}  // namespace

void JsonReader::CheckCount(const JsonNode* node, const JsonCount& count) {
  const Json& json = J(node);
  if (!json.is_array() && !json.is_object()) return;  // the read says what is wrong
  // Null entries count as well, even those Members later leaves out of a map.
  const std::size_t n = json.size();
  if (n < count.min || n > count.max) {
    Fail("expected " + NumberText::Int(static_cast<long long>(count.min)) + " to " +
         NumberText::Int(static_cast<long long>(count.max)) + " entries, found " +
         NumberText::Int(static_cast<long long>(n)));
  }
}

void JsonReader::CheckRange(double value, bool integral, const JsonRange& range) {
  // Both ends are inclusive. NaN fails both comparisons and so reaches Fail.
  if (value >= range.min && value <= range.max) return;
  Fail("out of range [" + BoundText(range.min) + ", " + BoundText(range.max) + "], found " +
       (integral ? NumberText::Int(static_cast<long long>(value)) : NumberText::RoundTrip(value)));
}

void JsonReader::CheckRange(const Vector2& value, const JsonRange& range) {
  // This runs on the finished field, so a component the text left out is checked too: {"x": 5}
  // also tests the y that was already there.
  const std::pair<const char*, float> parts[] = {{"x", value.x}, {"y", value.y}};
  for (const auto& [name, v] : parts) {
    path_.PushField(name);
    CheckRange(static_cast<double>(v), false, range);
    path_.Pop();
  }
}

void JsonReader::CheckRange(const Vector3& value, const JsonRange& range) {
  const std::pair<const char*, float> parts[] = {{"x", value.x}, {"y", value.y}, {"z", value.z}};
  for (const auto& [name, v] : parts) {
    path_.PushField(name);
    CheckRange(static_cast<double>(v), false, range);
    path_.Pop();
  }
}

void JsonReader::CheckRange(const Color& value, const JsonRange& range) {
  const std::pair<const char*, float> parts[] = {
      {"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
  // Components are tested in the order listed, and the first one outside ends the check by
  // throwing.
  for (const auto& [name, v] : parts) {
    path_.PushField(name);
    CheckRange(static_cast<double>(v), false, range);
    path_.Pop();
  }
}

}  // namespace swarm
