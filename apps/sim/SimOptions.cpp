/*
 * Turns the argument list into a SimOptions in one left-to-right pass. The loop takes a plain word
 * at the front as the command, and two commands also take a file name right after it. Other
 * arguments must match a known option, whose value is read, checked and stored before the loop
 * moves on. The first bad argument stops the parse, leaving the values stored so far in place.
 * Checks that need more than one option wait until the loop is over.
 */
#include "apps/sim/SimOptions.h"

#include <climits>

#include "apps/sim/CliNumber.h"
#include "engine/data/NumberText.h"

namespace swarm::sim {
namespace {


// "A-B" or "A": level indices, A no more than B.
bool LevelRange(const std::string& v, int& first, int& last, std::string& why) {
  // The search starts at index 1, so a leading minus stays part of the first number and falls to
  // the range check. "3-7" splits at index 1 into 3 and 7.
  const std::size_t dash = v.find('-', 1);
  if (!CliNumber::Int(v.substr(0, dash), 0, 100000, first, why)) return false;
  last = first;
  // The lower bound here is the first level just read, which is what refuses "7-3". A lone "5"
  // skips this step and keeps last equal to first.
  if (dash != std::string::npos &&
      !CliNumber::Int(v.substr(dash + 1), first, 100000, last, why))
    return false;
  return true;
}

}  // namespace

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    std::string why;
    // Moves i past the value it takes, so the loop does not read that value as an option. The
    // reference a still names the option itself, which the messages rely on.
    auto value = [&] {
      if (i + 1 >= args.size() || CliNumber::IsOption(args[i + 1])) {
        why = "needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    // A reason already in why wins over the caller's text. With none, the text and the value are
    // joined, as in "--bot: not a bot (auto): fast".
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
      // The ceiling is the loosest one possible, since a frame lasts at most one second. The
      // tighter limit depends on the frame time.
      if (!value() || !CliNumber::Real(v, 0.0, SimOptions::kMaxFrames, o.seconds, why))
        return bad("");
      o.lengthGiven = true;
    } else if (a == "--frames") {
      if (!value() || !CliNumber::Int(v, 0, SimOptions::kMaxFrames, o.frames, why)) return bad("");
      o.lengthGiven = true;
    } else if (a == "--hours") {
      if (!value() || !CliNumber::Real(v, 0.0, SimOptions::kMaxHours, o.hours, why)) return bad("");
    } else if (a == "--offline-hours") {
      if (!value() || !CliNumber::Real(v, 0.0, SimOptions::kMaxOfflineHours, o.offlineHours, why))
        return bad("");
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
    } else if (a == "--record") {
      if (!value() || v.empty()) return bad("not a file");
      o.record = v;
    } else if (a == "--levels") {
      if (!value() || !LevelRange(v, o.firstLevel, o.lastLevel, why)) return bad("");
    } else if (a == "--seeds") {
      if (!value() || !CliNumber::Int(v, 1, 100000, o.seeds, why)) return bad("");
    } else if (a == "--jobs") {
      if (!value() || !CliNumber::Int(v, 0, 1024, o.jobs, why)) return bad("");
    } else if (a == "--out") {
      if (!value() || v.empty()) return bad("not a folder");
      o.outDir = v;
    } else if (o.command == "replay" && i == 1 && !a.empty() && a[0] != '-') {
      o.replayFile = a;
    } else if (a == "--ads") {
      if (!value() || v.empty()) return bad("not an ad outcome (watch, skip, fail, none)");
      o.ads = v;
    } else if (a == "--events") {
      if (!value() || v.empty()) return bad("not a file");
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
  if (o.command == "replay" && o.replayFile.empty()) {
    error = "replay needs the replay file: swarmblade-sim replay FILE";
    return false;
  }
  // Checked after the loop because --frame-time may follow --seconds. At 1/60 s, 200000 seconds
  // would be about 12 million frames and is refused; at 0.1 s it is 2 million and passes. With
  // --frames given, seconds does not set the length.
  if (o.frames < 0 && static_cast<double>(o.seconds) / o.frameTime > SimOptions::kMaxFrames) {
    error = "--seconds: " + NumberText::Float(o.seconds) + " seconds at a frame time of " +
            NumberText::Float(o.frameTime) + " are more than " +
            NumberText::Int(SimOptions::kMaxFrames) + " frames";
    return false;
  }
  return true;
}

}  // namespace swarm::sim
