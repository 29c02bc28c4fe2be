/*
 * Builds the what() text once, at construction, and keeps its four parts beside it for the
 * accessors. Compose is a free function because it runs for the base class, before the members
 * exist.
 */
#include "engine/data/DataError.h"

namespace swarm {
namespace {
std::string Compose(const std::string& file, const std::string& record, const std::string& field,
                    const std::string& message) {
  std::string text;
  // With record and field both empty the joined path is empty too, giving "a.json: message".
  for (const std::string& part : {file, DataError::JoinPath(record, field)}) {
    if (!part.empty()) text += part + ": ";
  }
  return text + message;
}
}  // namespace

DataError::DataError(const std::string& file, const std::string& record, const std::string& field,
                     const std::string& message)
    : std::runtime_error(Compose(file, record, field, message)),
      file_(file),
      record_(record),
      field_(field),
      message_(message) {}

std::string DataError::JoinPath(const std::string& record, const std::string& field) {
  if (record.empty()) return field;
  if (field.empty()) return record;
  // An element index belongs to the name before it: "levels[3]", not "levels.[3]".
  return field[0] == '[' ? record + field : record + "." + field;
}

}  // namespace swarm
