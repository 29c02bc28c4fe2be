#pragma once

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim balance [--levels A-B] [--seeds N] [--seed K] [--jobs J] [--out DIR]`: the bot
// plays every level from A to B for seeds K .. K+N-1, once from a fresh store and once with the
// upgrades of a returning player (ReturningUpgrades), each run in its own forked process (the
// game keeps its state in statics), J at a time (0: one per core), with a progress line. Writes
// DIR/balance.csv (one row a run) and DIR/balance.svg (the plots) and prints the per-level table.
// Returns 0, or 1 when a run failed or a file could not be written.
int RunBalance(const SimOptions& options);

// The hero upgrades a player who has played the levels before has bought on reaching level
// index `level`: power and life two levels a level, speed one, pick-up range one every other
// level (upgrade levels start at 0).
struct ReturningUpgrades {
  int power = 0;
  int life = 0;
  int speed = 0;
  int pickRange = 0;
  static ReturningUpgrades AtLevel(int level) { return {2 * level, 2 * level, level, level / 2}; }
};

}  // namespace swarm::sim
