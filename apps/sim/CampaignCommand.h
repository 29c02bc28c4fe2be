#pragma once

#include <string>
#include <vector>

namespace swarm::sim {

// `swarmblade-sim campaign --runs N [--seed K] [--no-upgrades] [--ads MODE] [--json]`: plays N
// runs one after another from a fresh in-memory store, as one player would: each run boots the
// game scene again over the same store, plays the next level (Game_Level) with the AutoBot from
// the home screen's start button, through the revive offer and the settlement (the bot takes
// the plain payout) until the game is back home. Between two runs the player spends the coins on
// the home screen's hero upgrades, through the upgrade list's buttons, by one written rule: while
// an upgrade is affordable, buy the cheapest; on a tie attack, then life, then move speed, then
// pick-up range (offline earnings pay nothing in a run and are never bought). --no-upgrades plays
// the same runs without buying, for comparison: run i uses seed K + i and starts 20 s after its
// boot either way, so the two differ only by what the upgrades change.
//
// Prints per run the level played, the result, the game seconds, the coins the run brought, the
// coins left, the upgrades bought before it and the upgrade levels it was played with. Returns
// 0, 1 when start-up fails, 2 for a bad argument.
int RunCampaign(const std::vector<std::string>& args);

}  // namespace swarm::sim
