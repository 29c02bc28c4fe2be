#pragma once

#include "engine/math/Random.h"
#include "game/skills/SkillManager.h"

namespace swarm {

// Makes every random draw of a run follow `seed`: the engine's generator and the catalogue's
// shuffles (the game seeds those from the clock). The sim and recorded desktop runs start from
// it, so a replay meets the same monsters and the same skill offers.
inline void SeedRun(int seed) {
  Random::InitState(seed);
  // Unsigned, so that any seed wraps instead of overflowing.
  SkillManager::seedSource = [next = static_cast<unsigned>(seed) * 7919u]() mutable {
    return static_cast<int>(next += 104729u);
  };
}

}  // namespace swarm
