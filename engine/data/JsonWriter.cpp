/*
 * Builds JSON text by appending to one string while the caller walks a value. Each Begin and End
 * pair pushes and pops an item count for the open container, and that count decides commas, line
 * breaks and how the container closes. Field, MapKey and Element also extend a path that EndItem
 * shortens again, so that a rejected number can be reported with its place; each of them therefore
 * needs its own EndItem after the value.
 */
#include "engine/data/JsonWriter.h"

#include <cmath>

#include "engine/data/NumberText.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {

JsonWriter::JsonWriter(int indent) : indent_(indent) {}

void JsonWriter::Newline(std::size_t depth) {
  if (indent_ < 0) return;
  out_ += '\n';
  out_.append(depth * static_cast<std::size_t>(indent_), ' ');
}

// A top-level value has no open container and gets neither comma nor line break. Elsewhere the
// comma goes out before each item except the first, so none is left trailing.
void JsonWriter::NextItem() {
  if (counts_.empty()) return;
  if (counts_.back() > 0) out_ += ',';
  ++counts_.back();
  Newline(counts_.size());
}

void JsonWriter::BeginObject() {
  out_ += '{';
  counts_.push_back(0);
}

void JsonWriter::EndObject() {
  // The count is read before the pop. An empty object stays "{}", while a filled one puts its
  // brace at the parent's depth, which is the stack size after the pop.
  bool empty = counts_.back() == 0;
  counts_.pop_back();
  if (!empty) Newline(counts_.size());
  out_ += '}';
}

void JsonWriter::BeginArray() {
  out_ += '[';
  counts_.push_back(0);
}

void JsonWriter::EndArray() {
  bool empty = counts_.back() == 0;
  counts_.pop_back();
  if (!empty) Newline(counts_.size());
  out_ += ']';
}

void JsonWriter::Field(const char* name) {
  NextItem();
  // The string overload supplies the quotes and escapes for the name.
  Value(std::string(name));
  out_ += indent_ < 0 ? ":" : ": ";
  path_.PushField(name);
}

void JsonWriter::MapKey(const std::string& key) {
  NextItem();
  Value(key);
  out_ += indent_ < 0 ? ":" : ": ";
  path_.PushKey(key);
}

void JsonWriter::Element(std::size_t index) {
  NextItem();
  path_.PushIndex(index);
}

void JsonWriter::EndItem() {
  path_.Pop();
}

void JsonWriter::Number(const std::string& text, bool finite) {
  // For NaN and the infinities the text serves only the error message; nothing is appended.
  if (!finite) {
    throw DataError("", path_.Record(), path_.Field(), "JSON cannot hold the number " + text);
  }
  out_ += text;
}

void JsonWriter::Value(int value) {
  out_ += NumberText::Int(value);
}
void JsonWriter::Value(long long value) {
  out_ += NumberText::Int(value);
}

void JsonWriter::Value(float value) {
  // "-0" would read back as the integer 0 and lose the sign.
  if (value == 0.0f && std::signbit(value)) {
    out_ += "-0.0";
    return;
  }
  Number(NumberText::RoundTrip(value), std::isfinite(value));
}

void JsonWriter::Value(double value) {
  if (value == 0.0 && std::signbit(value)) {
    out_ += "-0.0";
    return;
  }
  Number(NumberText::RoundTrip(value), std::isfinite(value));
}

void JsonWriter::Value(bool value) {
  out_ += value ? "true" : "false";
}

void JsonWriter::Value(const std::string& value) {
  static const char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (char c : value) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out_ += "\\u00";
          out_ += kHex[(c >> 4) & 0xF];
          out_ += kHex[c & 0xF];
        } else {
          out_ += c;  // UTF-8 goes through as it is
        }
    }
  }
  out_ += '"';
}

void JsonWriter::FloatMember(const char* name, float value) {
  Field(name);
  Value(value);
  EndItem();
}

void JsonWriter::Value(const Vector2& value) {
  BeginObject();
  FloatMember("x", value.x);
  FloatMember("y", value.y);
  EndObject();
}

void JsonWriter::Value(const Vector3& value) {
  BeginObject();
  FloatMember("x", value.x);
  FloatMember("y", value.y);
  FloatMember("z", value.z);
  EndObject();
}

void JsonWriter::Value(const Color& value) {
  BeginObject();
  FloatMember("r", value.r);
  FloatMember("g", value.g);
  FloatMember("b", value.b);
  FloatMember("a", value.a);
  EndObject();
}

void JsonWriter::Null() {
  out_ += "null";
}

std::string JsonWriter::Take() {
  std::string text = std::move(out_);
  // A moved-from string has unspecified content, so it is emptied explicitly.
  out_.clear();
  counts_.clear();
  return text;
}

}  // namespace swarm
