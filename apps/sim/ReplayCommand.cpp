/*
 * Rebuilds the conditions of a recorded run, then lets PlayReplay feed its input back frame by
 * frame. Settings, event log, services, stored values and locale are put in place before
 * PlayReplay builds the scene. Returned errors and caught exceptions end alike in one stderr
 * message and exit code 1.
 */
#include "apps/sim/ReplayCommand.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/RunCommand.h"
#include "apps/sim/SimOptions.h"
#include "apps/sim/SimServices.h"
#include "engine/data/DataError.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"

namespace swarm::sim {

int RunReplay(const SimOptions& o) {
  auto fail = [](const std::string& why) {
    std::fprintf(stderr, "swarmblade-sim replay: %s\n", why.c_str());
    return 1;
  };
  InputRecording replay;
  std::string error;
  if (!InputRecording::Load(o.replayFile, BuildVersion(), replay, error)) return fail(error);
  // PlayRun stamps its recordings "sim"; others are turned away before the platform is configured.
  if (replay.source != "sim")
    return fail("the replay " + o.replayFile + " was recorded by the " + replay.source +
                " front end; play it back with swarmblade --replay");
  try {
    Platform::Configure(PlatformSettings::Load());
    Platform::eventLog(EventLog::InMemory());
    // The platform's clock moves with the frames as it did in the run.
    SimServices services;
    // Default options, not o: a run refuses --record together with --ads, so there are no ad
    // choices to repeat.
    if (!services.Install(SimOptions(), error)) return fail(error);
    replay.RestoreStore();
    // An empty locale means the run was recorded without an override.
    if (!replay.locale.empty()) Locale::Override(replay.locale);
    Json out;
    if (!PlayReplay(replay, out, error, &services)) return fail(error);
    if (o.json)
      std::printf("%s\n", out.dump().c_str());
    else
      PrintRun(out);
  } catch (const SettingsError& e) {
    return fail(e.what());
  } catch (const DataError& e) {
    return fail(e.what());
  }
  return 0;
}

}  // namespace swarm::sim
