#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace swarm {

// What the wave spawner saw in the current run (cleared by StartCreat): the simulation reports
// it, analytics may read it. Times are seconds of game time since the run's GameTimer.
struct SpawnRecord {
  // Deaths the spawner counted (ordinary monsters and elites, and bosses), over every group.
  int kills = 0;
  // The same deaths by who dealt the killing hit (HitSource codes and skill IDs).
  std::map<int, int> killsBy;
  // Monsters the spawner created and that have not died yet, and the most there were at once.
  int alive = 0;
  int mostAlive = 0;
  // When the boss was created; negative while there is none.
  float bossAt = -1.0f;
  // When each elite was created.
  std::vector<float> eliteAt;

  void Reset() {
    kills = 0;
    killsBy.clear();
    alive = 0;
    mostAlive = 0;
    bossAt = -1.0f;
    eliteAt.clear();
  }
  void Created() { mostAlive = std::max(mostAlive, ++alive); }
  void Died() { alive = std::max(0, alive - 1); }
};

}  // namespace swarm
