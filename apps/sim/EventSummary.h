#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace swarm::sim {

// What an event log (one JSON object per line, engine/platform/EventLog.h) holds, counted: each
// event (attribution events by name, native analytics calls by method, the tutorial steps by
// step, ad impressions by format), the rewarded and interstitial ads by purpose, the ad revenue
// by format and the milestones reached (play time, level 1, return days, ad counts) in the order
// they were first reached. A line that cannot be read is listed with its number and skipped.
class EventSummary {
 public:
  struct Purpose {
    int buttonShown = 0;
    int buttonClicked = 0;
    int started = 0;
    int completed = 0;
    int failed = 0;
  };

  // Attribution tokens name their events through the token list of the platform settings (in
  // event order); an unknown token is counted as "token <t>".
  explicit EventSummary(std::vector<std::string> tokens = {});

  void Add(const std::string& line);
  // Every line of the file at `path` after its first `skip`; false with `error` when it cannot
  // be read.
  bool AddFile(const std::string& path, std::string& error, int skip = 0);
  // The number of lines of the file at `path` (0 when there is none).
  static int LineCount(const std::string& path);

  int lines() const { return lines_; }
  const std::map<std::string, int>& counts() const { return counts_; }
  const std::map<std::string, Purpose>& purposes() const { return purposes_; }
  const std::map<std::string, double>& revenue() const { return revenue_; }
  const std::vector<std::string>& milestones() const { return milestones_; }
  const std::vector<std::string>& problems() const { return problems_; }
  int Count(const std::string& key) const;

  nlohmann::ordered_json ToJson() const;
  std::string ToText() const;

 private:
  void AddAttribution(const nlohmann::json& args);
  void AddNative(const std::string& method, const nlohmann::json& args);

  std::vector<std::string> tokens_;
  int lines_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, Purpose> purposes_;
  std::map<std::string, double> revenue_;
  std::vector<std::string> milestones_;
  std::vector<std::string> problems_;
};

}  // namespace swarm::sim
