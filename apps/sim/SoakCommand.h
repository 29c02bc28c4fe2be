#pragma once

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim soak --hours H [--seed K] [--store S] [--frame-time T] [--json]`: plays AutoBot
// runs back to back in one process until H hours of game time have been played, each on a fresh
// game scene over the same store (memory unless --store says otherwise), so progress carries
// from run to run as it does for a player: each run plays the furthest level the store has
// unlocked, with seed K + the run's number. Reports the runs, their results, the runs that
// failed (an error or an exception out of the run), and the resident memory at the start, at
// the end and at its peak, with each run's level, result, game time and resident memory after it.
// Returns 0, or 1 when a run failed.
int RunSoak(const SimOptions& options);

}  // namespace swarm::sim
