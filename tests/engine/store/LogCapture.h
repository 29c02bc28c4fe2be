#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace swarm::test {

// Collects engine log lines (and keeps them off stderr) for as long as it lives.
class LogCapture {
 public:
  LogCapture() : wasQuiet_(Debug::quiet()) {
    previous_ = Debug::SetSink(
        [this](LogType type, const std::string& line) { lines_.emplace_back(type, line); });
    Debug::quiet(true);
  }
  ~LogCapture() {
    Debug::SetSink(previous_);
    Debug::quiet(wasQuiet_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogType type) const {
    int n = 0;
    for (const auto& line : lines_) n += line.first == type;
    return n;
  }
  // The last line of that type, empty when there is none.
  std::string Last(LogType type) const {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
      if (it->first == type) return it->second;
    }
    return "";
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::pair<LogType, std::string>> lines_;
  Debug::Sink previous_;
  bool wasQuiet_;
};

}  // namespace swarm::test
