/*
 * Turns calls and their boxed arguments into one-line JSON records and stores them in a file or in
 * memory. The append methods build the args object with ToJson, Line wraps it with time, service
 * and name, and WriteLine stores the text. An empty path_ selects memory mode; in file mode
 * failed_ makes WriteLine drop further lines after the first error.
 */
#include "engine/platform/EventLog.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"

namespace swarm {
namespace {
nlohmann::json ToJson(const BoxedValue& v) {
  switch (v.type()) {
    case BoxedValue::Type::Int:
      return v.AsInt();
    case BoxedValue::Type::Long:
      return v.AsLong();
    // Widened exactly; the record shows the float's true value (0.1f -> 0.10000000149011612).
    case BoxedValue::Type::Float:
      return static_cast<double>(v.AsFloat());
    case BoxedValue::Type::Double:
      return v.AsDouble();
    case BoxedValue::Type::Bool:
      return v.AsBool();
    case BoxedValue::Type::String:
      return v.AsString();
  }
  return nullptr;
}

// An indent of -1 makes dump print everything on one line, and line breaks inside strings are
// escaped, so one record is exactly one line.
std::string Line(const std::string& service, const std::string& name, nlohmann::json args) {
  nlohmann::json line = nlohmann::json::object();
  line["time"] = DateTime::UtcNow().ToIso8601();
  line["service"] = service;
  line["name"] = name;
  line["args"] = std::move(args);
  // Invalid UTF-8 in a caller's text is replaced rather than thrown about.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::shared_ptr<EventLog> EventLog::OpenFile(const std::string& path) {
  // An empty path would select memory mode, so it becomes kFileName, relative to the working
  // directory.
  return std::shared_ptr<EventLog>(new EventLog(path.empty() ? std::string(kFileName) : path));
}

std::shared_ptr<EventLog> EventLog::InMemory() {
  return std::shared_ptr<EventLog>(new EventLog(std::string()));
}

EventLog::EventLog(std::string path) : path_(std::move(path)) {}

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

void EventLog::Append(const std::string& service, const std::string& name,
                      const BoxedFields& args) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : args) object[key] = ToJson(value);
  WriteLine(Line(service, name, std::move(object)));
}

void EventLog::Append(const std::string& service, const std::string& name, const BoxedFields& args,
                      const std::string& groupKey, const BoxedFields& group) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : args) object[key] = ToJson(value);
  nlohmann::json nested = nlohmann::json::object();
  for (const auto& [key, value] : group) nested[key] = ToJson(value);
  // Stored after the plain arguments, so the group replaces an argument that has the same key.
  object[groupKey] = std::move(nested);
  WriteLine(Line(service, name, std::move(object)));
}

void EventLog::AppendCall(const std::string& service, const std::string& method,
                          const std::vector<BoxedValue>& values) {
  nlohmann::json vals = nlohmann::json::array();
  nlohmann::json types = nlohmann::json::array();
  for (const auto& v : values) {
    vals.push_back(ToJson(v));
    // An int 5 and a long 5 both print as 5 in values; types keeps "int" or "long" at the same
    // index.
    types.push_back(BoxedValue::TypeName(v.type()));
  }
  nlohmann::json object = {
      {"method", method}, {"values", std::move(vals)}, {"types", std::move(types)}};
  WriteLine(Line(service, method, std::move(object)));
}

void EventLog::WriteLine(const std::string& line) {
  if (inMemory()) {
    lines_.push_back(line);
    return;
  }
  if (failed_) return;
  if (!file_) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // The error_code overload reports failure without throwing; a folder that could not be made
    // then shows up as a failed fopen.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
      failed_ = true;
      Debug::LogWarning("EventLog: cannot open " + path_ + " (" + std::strerror(errno) +
                        "); events are not recorded from now on");
      return;
    }
  }
  // The first failing step ends the test, and the warning reads errno before fclose can change it.
  if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
      std::fflush(file_) != 0) {
    failed_ = true;
    Debug::LogWarning("EventLog: cannot write " + path_ + " (" + std::strerror(errno) +
                      "); events are not recorded from now on");
    std::fclose(file_);
    // Cleared so the destructor does not close the handle a second time.
    file_ = nullptr;
  }
}

}  // namespace swarm
