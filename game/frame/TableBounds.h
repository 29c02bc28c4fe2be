#pragma once

#include "engine/data/JsonRecord.h"

namespace swarm {

// The bounds the game's tables state for their values (JsonRange and JsonCount, see
// engine/data/JsonRecord.h), by kind of value. Each is far wider than any tuning a designer would
// try and narrow enough that what the game computes from the value (counts times levels, hit
// points times factors, rates times durations) stays in range and in memory. A value outside
// fails the load with the file, record, field and bounds named.
//
// Seconds: durations, lifetimes, intervals, cool-downs, fades.
inline constexpr JsonRange kSecondsRange{0, 3600};
// World and canvas lengths: sizes, radii, heights, distances, widths.
inline constexpr JsonRange kLengthRange{0, 10000};
// Speeds, in units or degrees per second; signed where the sign is a direction.
inline constexpr JsonRange kSpeedRange{0, 10000};
inline constexpr JsonRange kSignedSpeedRange{-10000, 10000};
// Things made at once or per second: particle bursts and rates, projectiles, spawned copies.
inline constexpr JsonRange kAmountRange{0, 10000};
inline constexpr JsonRange kFontSizeRange{1, 512};
// Multipliers and per-level growth factors.
inline constexpr JsonRange kFactorRange{0, 1000};
inline constexpr JsonRange kHitPointsRange{1, 100000000};
// Coins paid out by one draw or one reward.
inline constexpr JsonRange kCoinRange{-1000000, 1000000};
// Monster and skill levels.
inline constexpr JsonRange kLevelRange{0, 1000};
inline constexpr JsonRange kWeightRange{0, 1000000};
// Lists the loaders build objects or loops from.
inline constexpr JsonCount kFewEntries{0, 64};
inline constexpr JsonCount kSomeEntries{0, 1024};
// Scenery stands on every ground tile, with a collider each.
inline constexpr JsonCount kSceneryEntries{0, 256};

}  // namespace swarm
