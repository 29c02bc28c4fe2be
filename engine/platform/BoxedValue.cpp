/*
 * Reads a boxed string and names box types for records.
 */
#include "engine/platform/BoxedValue.h"

namespace swarm {

const std::string& BoxedValue::AsString() const {
  // Static, because the returned reference must outlive the call when the box holds another type.
  static const std::string kEmpty;
  const std::string* p = std::get_if<std::string>(&value_);
  return p ? *p : kEmpty;
}

const char* BoxedValue::TypeName(Type type) {
  switch (type) {
    case Type::Int:
      return "int";
    case Type::Long:
      return "long";
    case Type::Float:
      return "float";
    case Type::Double:
      return "double";
    case Type::Bool:
      return "bool";
    case Type::String:
      return "string";
  }
  return "?";
}

}  // namespace swarm
