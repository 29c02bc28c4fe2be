#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace swarm {

// One argument of a call into a native platform class, boxed with its exact type, the way a Java
// bridge passes Integer, Long, Float, Double, Boolean and String. The type matters to the callee
// (a method taking a long does not accept an int), so the constructors never convert between
// kinds: int stays Int, a 64-bit integer is Long, a string literal is String (never bool).
class BoxedValue {
 public:
  enum class Type { Int, Long, Float, Double, Bool, String };

  BoxedValue() : value_(0) {}
  BoxedValue(int v) : value_(v) {}
  BoxedValue(long v) : value_(static_cast<long long>(v)) {}
  BoxedValue(long long v) : value_(v) {}
  BoxedValue(float v) : value_(v) {}
  BoxedValue(double v) : value_(v) {}
  BoxedValue(bool v) : value_(v) {}
  BoxedValue(const char* v) : value_(std::string(v ? v : "")) {}
  BoxedValue(std::string v) : value_(std::move(v)) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  // The value if the box holds that type, else the given fallback.
  int AsInt(int fallback = 0) const { return Get<int>(fallback); }
  long long AsLong(long long fallback = 0) const { return Get<long long>(fallback); }
  float AsFloat(float fallback = 0) const { return Get<float>(fallback); }
  double AsDouble(double fallback = 0) const { return Get<double>(fallback); }
  bool AsBool(bool fallback = false) const { return Get<bool>(fallback); }
  const std::string& AsString() const;

  // "int", "long", "float", "double", "bool", "string".
  static const char* TypeName(Type type);

  bool operator==(const BoxedValue& o) const { return value_ == o.value_; }
  bool operator!=(const BoxedValue& o) const { return !(value_ == o.value_); }

 private:
  template <class T>
  T Get(T fallback) const {
    const T* p = std::get_if<T>(&value_);
    return p ? *p : fallback;
  }
  std::variant<int, long long, float, double, bool, std::string> value_;
};

// Named values, in order: the parameters of an app event, the arguments of an event-log line.
using BoxedFields = std::vector<std::pair<std::string, BoxedValue>>;

}  // namespace swarm
