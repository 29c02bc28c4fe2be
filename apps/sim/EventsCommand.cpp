/*
 * Makes one pass from a log file to standard output: load the tokens, feed the file to an
 * EventSummary, print the result. Errors and the token warning go to stderr, which keeps the
 * --json output parseable.
 */
#include "apps/sim/EventsCommand.h"

#include <cstdio>

#include "apps/sim/EventSummary.h"
#include "apps/sim/SimOptions.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"

namespace swarm::sim {

int RunEvents(const SimOptions& o) {
  // A missing argument returns 2, apart from the 1 of an unreadable file.
  if (o.file.empty()) {
    std::fprintf(stderr, "swarmblade-sim events: needs the event log's file name\n");
    return 2;
  }
  std::vector<std::string> tokens;
  try {
    tokens = PlatformSettings::Load().tokens;
  } catch (const SettingsError& e) {
    // Without the token list the attribution events are counted by token.
    std::fprintf(stderr, "swarmblade-sim events: %s; attribution events go by token\n", e.what());
  }
  EventSummary summary(tokens);
  std::string error;
  if (!summary.AddFile(o.file, error)) {
    std::fprintf(stderr, "swarmblade-sim events: %s\n", error.c_str());
    return 1;
  }
  if (o.json)
    std::printf("%s\n", summary.ToJson().dump().c_str());
  else
    std::printf("%s: %s", o.file.c_str(), summary.ToText().c_str());
  return 0;
}

}  // namespace swarm::sim
