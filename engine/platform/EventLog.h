#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/BoxedValue.h"

namespace swarm {

// Append-only record of what the game told the outside services (vibration, native analytics,
// attribution, social events, review) and of the ad impressions the mediation reports, one JSON
// object per line:
//   {"time":"2024-03-15T10:20:30.123Z","service":"Attribution","name":"TrackEvent","args":{...}}
// `time` is the wall clock's UTC time in ISO 8601. In file mode every line is flushed as it is
// written, so a crash loses at most the line being written. Append never throws: a file that
// cannot be opened or written is reported once through Debug::LogWarning and later lines are
// dropped (in-memory lines are always kept in memory mode). Main thread only.
class EventLog {
 public:
  // Lines go to `path`; the file and its folders are created on the first line.
  static std::shared_ptr<EventLog> OpenFile(const std::string& path);
  // Lines are kept in memory only (tests, the harness).
  static std::shared_ptr<EventLog> InMemory();
  // The default file name inside the data folder.
  static constexpr const char* kFileName = "events.jsonl";

  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // `args` become the "args" object, in order (a repeated key keeps its last value).
  void Append(const std::string& service, const std::string& name, const BoxedFields& args = {});
  // As Append, with one nested object `args[groupKey]` holding `group` (event parameters).
  void Append(const std::string& service, const std::string& name, const BoxedFields& args,
              const std::string& groupKey, const BoxedFields& group);
  // For positional calls into a native class: "args" holds {"method": method, "values": [...],
  // "types": ["string", "long", ...]} so the exact boxed types survive in the record.
  void AppendCall(const std::string& service, const std::string& method,
                  const std::vector<BoxedValue>& values);

  bool inMemory() const { return path_.empty(); }
  const std::string& path() const { return path_; }
  // In-memory mode: every line so far. File mode: empty.
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // True once a write failed (file mode).
  bool failed() const { return failed_; }

 private:
  explicit EventLog(std::string path);
  void WriteLine(const std::string& line);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::vector<std::string> lines_;
};

}  // namespace swarm
