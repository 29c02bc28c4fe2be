/*
 * Diverts engine logging into public vectors through a sink set in the constructor, and puts the
 * previous sink and quiet flag back in the destructor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace swarm::test {

// Collects engine log lines (and keeps them off stderr) while alive.
class LogCapture {
 public:
  LogCapture() : wasQuiet_(Debug::quiet()) {
    // The sink captures this, so the object must stay at one address while installed, and nested
    // captures must end innermost first.
    previous_ = Debug::SetSink([this](LogType type, const std::string& line) {
      if (type == LogType::Warning) warnings.push_back(line);
      if (type == LogType::Error) errors.push_back(line);
      all.push_back(line);
    });
    Debug::quiet(true);
  }
  ~LogCapture() {
    Debug::SetSink(previous_);
    Debug::quiet(wasQuiet_);
  }
  std::string joined() const {
    std::string s;
    for (const auto& l : all) s += l + "\n";
    return s;
  }

  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> all;

 private:
  Debug::Sink previous_;
  bool wasQuiet_;
};

}  // namespace swarm::test
