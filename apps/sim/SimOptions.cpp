#include "apps/sim/SimOptions.h"

#include <cstdlib>

namespace swarm::sim {
namespace {
bool ToInt(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end) return false;
  out = static_cast<int>(v);
  return true;
}
bool ToFloat(const std::string& s, float& out) {
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || *end || !(v >= 0.0f)) return false;
  out = v;
  return true;
}
}  // namespace

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    auto bad = [&](const std::string& what) {
      if (error.empty()) error = a + ": " + what + ": " + v;
      return false;
    };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--no-progress") {
      o.progress = false;
    } else if (a == "--seconds") {
      if (!value(v) || !ToFloat(v, o.seconds)) return bad("not a number of seconds");
      o.lengthGiven = true;
    } else if (a == "--frames") {
      if (!value(v) || !ToInt(v, o.frames) || o.frames < 0) return bad("not a frame count");
      o.lengthGiven = true;
    } else if (a == "--store") {
      if (!value(v) || v.empty()) return bad("not a store");
      o.store = v;
    } else if (a == "--locale") {
      if (!value(v)) return bad("not a locale");
      o.locale = v;
    } else if (a == "--level") {
      if (!value(v) || !ToInt(v, o.level)) return bad("not a level index");
    } else if (a == "--bot") {
      if (!value(v) || v != "auto") return bad("not a bot (auto)");
      o.bot = v;
    } else if (a == "--seed") {
      if (!value(v) || !ToInt(v, o.seed)) return bad("not an integer");
    } else if (a == "--frame-time") {
      if (!value(v) || !ToFloat(v, o.frameTime) || o.frameTime <= 0.0f)
        return bad("not a positive number");
    } else if (a == "--ads") {
      if (!value(v) || v.empty()) return bad("not an ad outcome (watch, skip, fail, none)");
      o.ads = v;
    } else if (a == "--events") {
      if (!value(v) || v.empty()) return bad("not a file");
      o.events = v;
    } else if (!a.empty() && a[0] != '-' && i == 0) {
      o.command = a;
    } else if (!a.empty() && a[0] != '-' && i == 1 && o.command == "events") {
      o.file = a;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  return true;
}

}  // namespace swarm::sim
