#pragma once

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim boot`: configures the platform, chooses the store (in memory unless told
// otherwise), builds the game scene headless, runs its first frames (1 unless --frames says)
// and prints what start-up produced: the top panel, the language index, the table sizes, the
// device class, the quality level and the stored values of SetInfo. With --offline-hours H the
// player first leaves at the system's now (a fresh in-memory store with offline earnings
// switched on, as after the first victory) and boots H hours later: the report adds the offline
// earnings then offered ("offline": hours, on, secondsCounted, coinsPerMinute, coins, widget).
// Returns the exit code: 0, or 1 when start-up failed (bad settings or data file, store that cannot
// be opened), with the message on stderr.
int RunBoot(const SimOptions& options);

}  // namespace swarm::sim
