#include "apps/sim/SimOptions.h"

#include <climits>

#include "apps/sim/CliNumber.h"
#include "engine/data/NumberText.h"

namespace swarm::sim {

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    std::string why;
    auto value = [&] {
      if (i + 1 >= args.size() || CliNumber::IsOption(args[i + 1])) {
        why = "needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    auto bad = [&](const std::string& what) {
      error = a + ": " + (why.empty() ? what + ": " + v : why);
      return false;
    };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--no-progress") {
      o.progress = false;
    } else if (a == "--trace-store") {
      o.traceStore = true;
    } else if (a == "--seconds") {
      if (!value() || !CliNumber::Real(v, 0.0, SimOptions::kMaxFrames, o.seconds, why))
        return bad("");
      o.lengthGiven = true;
    } else if (a == "--frames") {
      if (!value() || !CliNumber::Int(v, 0, SimOptions::kMaxFrames, o.frames, why)) return bad("");
      o.lengthGiven = true;
    } else if (a == "--hours") {
      if (!value() || !CliNumber::Real(v, 0.0, SimOptions::kMaxHours, o.hours, why)) return bad("");
    } else if (a == "--store") {
      if (!value() || v.empty()) return bad("not a store");
      o.store = v;
    } else if (a == "--locale") {
      if (!value()) return bad("");
      o.locale = v;
    } else if (a == "--level") {
      if (!value() || !CliNumber::Int(v, 0, INT_MAX, o.level, why)) return bad("");
    } else if (a == "--bot") {
      if (!value() || v != "auto") return bad("not a bot (auto)");
      o.bot = v;
    } else if (a == "--seed") {
      if (!value() || !CliNumber::Int(v, INT_MIN, INT_MAX, o.seed, why)) return bad("");
    } else if (a == "--frame-time") {
      if (!value() || !CliNumber::Real(v, SimOptions::kMinFrameTime, SimOptions::kMaxFrameTime,
                                       o.frameTime, why))
        return bad("");
    } else if (!a.empty() && a[0] != '-' && i == 0) {
      o.command = a;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  if (o.frames < 0 && static_cast<double>(o.seconds) / o.frameTime > SimOptions::kMaxFrames) {
    error = "--seconds: " + NumberText::Float(o.seconds) + " seconds at a frame time of " +
            NumberText::Float(o.frameTime) + " are more than " +
            NumberText::Int(SimOptions::kMaxFrames) + " frames";
    return false;
  }
  return true;
}

}  // namespace swarm::sim
