#pragma once

#include <array>

namespace swarm::sim {

struct SimOptions;

// `swarmblade-sim balance [--levels A-B] [--seeds N] [--seed K] [--jobs J] [--out DIR]`: the bot
// plays every level from A to B for seeds K .. K+N-1, once from a fresh store and once as a
// returning player (HeroUpgrades), each run in its own forked process (the game keeps its state
// in statics), J at a time (0: one per core), with a progress line. Writes DIR/balance.csv (one
// row a run) and DIR/balance.svg (the plots) and prints the per-level table. Returns 0, or 1 when
// a run failed or a file could not be written.
//
// The returning player of a seed plays the levels in order from level 0, as the campaign does:
// it takes each run's coins home, spends them by the campaign's buying rule before the next run,
// and plays a level it lost again (up to kAttempts times) before it goes on. The report shows
// its first attempt at each level of A to B.
int RunBalance(const SimOptions& options);

// The hero upgrades of a store and its coins, with the campaign's buying rule: while a row is
// affordable, buy the cheapest, attack first on a tie, then life, move speed, pick-up range;
// never offline earnings. A row's next level costs what the home screen's upgrade row asks.
struct HeroUpgrades {
  static constexpr int kAttempts = 3;
  int power = 0;
  int life = 0;
  int speed = 0;
  int pickRange = 0;
  long long coins = 0;

  static long long Price(int level) { return 1800LL * level + 600; }
  // Spends the coins by the rule; the number of levels bought.
  int Spend() {
    int bought = 0;
    for (;;) {
      const std::array<int*, 4> rows = {&power, &life, &speed, &pickRange};
      int* best = nullptr;
      for (int* row : rows)
        if (Price(*row) <= coins && (best == nullptr || Price(*row) < Price(*best))) best = row;
      if (best == nullptr) return bought;
      coins -= Price(*best);
      ++*best;
      ++bought;
    }
  }
};

}  // namespace swarm::sim
