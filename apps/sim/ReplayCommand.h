#pragma once

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim replay FILE [--json]`: plays back a replay `run --record FILE` wrote, on an
// in-memory store holding the replay's starting values, and prints the run's summary and scene
// hash as `run` did. Returns 0, or 1 with a message when the file is unreadable, damaged, from
// another build or from another front end.
int RunReplay(const SimOptions& options);

}  // namespace swarm::sim
