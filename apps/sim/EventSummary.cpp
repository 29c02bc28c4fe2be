/*
 * Reduces event log lines to counters that can be printed as JSON or text. Add parses one line and
 * picks a branch by its service: attribution events go through the token list, native analytics
 * through the comma-separated text of their first value, and the rest are counted by name or
 * format. The tallies run on over every Add and AddFile call, so one summary can cover several
 * files. The maps keep their keys sorted, which makes the output order independent of the log's
 * order, while milestones and problems stay in order of arrival.
 */
#include "apps/sim/EventSummary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/data/NumberText.h"
#include "game/services/AdJustEventEnum.h"

namespace swarm::sim {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kAdColumns = 15;
constexpr const char* kMilestonePrefixes[] = {"_1_24h_reach", "_1_daily_reach", "_1_user_level1_",
                                              "_1_start_game_at", "_1_user_play_ads"};

// Keeps empty fields: "a,,b" gives three parts and an empty text gives one empty part. AddNative
// counts columns from the end, so a dropped empty field would shift the purpose.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

bool IsMilestone(const std::string& name) {
  for (const char* prefix : kMilestonePrefixes)
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

EventSummary::EventSummary(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}

int EventSummary::Count(const std::string& key) const {
  const auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

void EventSummary::Add(const std::string& text) {
  // Counted before the blank check, so blank lines are part of the total and of the numbers in the
  // problem list, though they are not problems themselves.
  ++lines_;
  if (text.find_first_not_of(" \t\r") == std::string::npos) return;
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check turns into a problem entry.
  Json line = Json::parse(text, nullptr, false);
  if (line.is_discarded() || !line.is_object() || !line.contains("service") ||
      !line["service"].is_string() || !line.contains("name") || !line["name"].is_string()) {
    problems_.push_back("line " + std::to_string(lines_) + ": not an event record");
    return;
  }
  const std::string service = line["service"];
  const std::string name = line["name"];
  // value() throws on anything but an object, so missing or odd args become an empty object for
  // the branches below.
  const Json args =
      line.contains("args") && line["args"].is_object() ? line["args"] : Json::object();
  if (service == "Attribution") {
    AddAttribution(args);
  } else if (service == "NativeAnalytics") {
    AddNative(name, args);
  } else if (service == "AdMediation" && name == "Impression") {
    const std::string format = args.value("format", "?");
    counts_["AdMediation: Impression " + format] += 1;
    // Taken as Json rather than double so that a revenue of another type is ignored instead of
    // throwing. A missing one adds 0.0, which still lists the format.
    const Json revenue = args.value("revenue", Json(0.0));
    if (revenue.is_number()) revenue_[format] += revenue.get<double>();
  } else if (service == "SocialEvents" && name == "LogEvent") {
    counts_["SocialEvents: " + args.value("eventName", std::string("?"))] += 1;
  } else {
    counts_[service + ": " + name] += 1;
  }
}

void EventSummary::AddAttribution(const Json& args) {
  const std::string token = args.value("token", std::string());
  // The token's position in the list is used as the event's enum value, so the list must keep the
  // enum's order: a match at index 3 is named as enum value 3.
  const auto it = std::find(tokens_.begin(), tokens_.end(), token);
  const std::string name =
      it == tokens_.end() ? "token " + token
                          : AdJustEventName(static_cast<AdJustEventEnum>(it - tokens_.begin()));
  counts_["Attribution: " + name] += 1;
  // The search drops repeats, so a milestone reached again is still counted as an event but keeps
  // its first place here.
  if (IsMilestone(name) &&
      std::find(milestones_.begin(), milestones_.end(), name) == milestones_.end())
    milestones_.push_back(name);
}

void EventSummary::AddNative(const std::string& method, const Json& args) {
  const Json values = args.value("values", Json::array());
  // Anything but a string in first place is read as empty text; the call is still counted by
  // method, but yields no purpose.
  const std::string text = values.is_array() && !values.empty() && values[0].is_string()
                               ? values[0].get<std::string>()
                               : "";
  if (method == "guide_event") {
    counts_["NativeAnalytics: guide_event " + text] += 1;
    return;
  }
  counts_["NativeAnalytics: " + method] += 1;
  const bool end = method == "ad_end";
  if (!end && method != "ad_start" && method != "ad_show_button" && method != "ad_click_button")
    return;
  // The caller's text ("0,PURPOSE" or, at the end, "0,seconds,PURPOSE,earned"), then 15 columns.
  std::vector<std::string> fields = Split(text);
  // The shortest usable record is "0,PURPOSE" plus the 15 columns, 17 fields in all.
  if (fields.size() < kAdColumns + 2) return;
  // Cuts the trailing columns off, leaving the caller's own fields. An ad_end text
  // "0,30,PURPOSE,true" arrives as 19 fields and is cut to 4, with the purpose at index 2 and the
  // outcome at index 3.
  fields.resize(fields.size() - kAdColumns);
  const std::size_t at = end ? 2 : 1;
  if (fields.size() <= at) return;
  // The interstitial's record names the moment, not a purpose.
  const std::string purpose = fields[at] == "返回主页" ? "插屏" : fields[at];
  Purpose& p = purposes_[purpose];
  if (method == "ad_show_button") p.buttonShown += 1;
  if (method == "ad_click_button") p.buttonClicked += 1;
  if (method == "ad_start") p.started += 1;
  // An ad_end without an outcome field adds to neither count.
  if (end && fields.size() > 3) (fields[3] == "true" ? p.completed : p.failed) += 1;
}

// Counts with the same getline as AddFile, so the result can serve as its skip to read just the
// lines appended later. A last line without a newline counts too.
int EventSummary::LineCount(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

bool EventSummary::AddFile(const std::string& path, std::string& error, int skip) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  // When skip exceeds the file's length, reading ends here, nothing is added and the call still
  // succeeds.
  for (int i = 0; i < skip && std::getline(in, line); ++i) {
  }
  while (std::getline(in, line)) Add(line);
  // Reaching the end sets the eof and fail bits but not bad, so this catches real read errors
  // alone. Lines read before the error stay counted.
  if (in.bad()) {
    error = "cannot read " + path + " to its end";
    return false;
  }
  return true;
}

nlohmann::ordered_json EventSummary::ToJson() const {
  nlohmann::ordered_json out;
  out["lines"] = lines_;
  // Set up as an empty object first, so the key is present as {} even when nothing was counted;
  // purposes and revenue do the same.
  out["events"] = nlohmann::ordered_json::object();
  for (const auto& [key, n] : counts_) out["events"][key] = n;
  out["purposes"] = nlohmann::ordered_json::object();
  for (const auto& [name, p] : purposes_)
    out["purposes"][name] = {{"buttonShown", p.buttonShown},
                             {"buttonClicked", p.buttonClicked},
                             {"started", p.started},
                             {"completed", p.completed},
                             {"failed", p.failed}};
  double total = 0.0;
  out["revenue"] = nlohmann::ordered_json::object();
  for (const auto& [format, r] : revenue_) {
    out["revenue"][format] = r;
    total += r;
  }
  out["revenue"]["total"] = total;
  out["milestones"] = milestones_;
  out["problems"] = problems_;
  return out;
}

std::string EventSummary::ToText() const {
  std::string s = std::to_string(lines_) + " lines\n";
  s += "events:\n";
  for (const auto& [key, n] : counts_) s += "  " + std::to_string(n) + "  " + key + "\n";
  s += "ads by purpose (buttons shown, clicked; videos started, completed, failed):\n";
  for (const auto& [name, p] : purposes_)
    s += "  " + name + ": " + std::to_string(p.buttonShown) + ", " +
         std::to_string(p.buttonClicked) + "; " + std::to_string(p.started) + ", " +
         std::to_string(p.completed) + ", " + std::to_string(p.failed) + "\n";
  double total = 0.0;
  std::string byFormat;
  for (const auto& [format, r] : revenue_) {
    total += r;
    byFormat += (byFormat.empty() ? "" : ", ") + format + " " + NumberText::Fixed(r, 4);
  }
  // The per-format part in brackets is left out when no impression was counted.
  s += "revenue " + NumberText::Fixed(total, 4) + (byFormat.empty() ? "" : " (" + byFormat + ")") +
       "\n";
  s += "milestones:";
  for (const std::string& m : milestones_) s += " " + m;
  s += milestones_.empty() ? " none\n" : "\n";
  for (const std::string& p : problems_) s += "skipped " + p + "\n";
  return s;
}

}  // namespace swarm::sim
