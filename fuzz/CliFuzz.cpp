/*
 * Turns arbitrary bytes into a command line, parses it, and aborts if the parser breaks its
 * contract. A refusal must carry a message; accepted options must have their frame counts, frame
 * time, hours and store name within limits.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/sim/SimOptions.h"
#include "fuzz/FuzzTargets.h"

namespace swarm::fuzz {

int Cli(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    // Each separator starts a new argument, so "a\n\nb" gives "a", "" and "b", and empty input
    // still gives one empty argument.
    if (c == '\0' || c == '\n') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  sim::SimOptions o;
  std::string error;
  if (!sim::ParseSimOptions(args, o, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // What the commands rely on once the options are taken.
  const int frames = o.TotalFrames();
  // The rfind call with position 0 tests only whether the store name starts with "--".
  const bool sound = frames >= 0 && frames <= sim::SimOptions::kMaxFrames &&
                     o.FramesFor(sim::SimOptions::kBotSeconds) >= 0 &&
                     o.frameTime >= sim::SimOptions::kMinFrameTime &&
                     o.frameTime <= sim::SimOptions::kMaxFrameTime && std::isfinite(o.hours) &&
                     o.hours >= 0.0 && !o.store.empty() && o.store.rfind("--", 0) != 0;
  if (!sound) std::abort();
  return 0;
}

}  // namespace swarm::fuzz

SWARM_FUZZ_ENTRY(Cli)
