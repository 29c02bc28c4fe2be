#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace swarm::sim {

// One bot run of the balance report.
struct BalanceRun {
  std::string profile;  // "fresh" or "returning"
  int level = 0;
  int seed = 0;
  std::string result;  // "victory", "defeat", "running" (past the time cap) or "failed"
  double seconds = 0.0;
  int runLevel = 0;
  int kills = 0;
  int coins = 0;
  double heroX = 0.0;
  double heroZ = 0.0;
  std::array<int, 4> upgrades{};  // attack, life, move speed, pick-up range levels at the start
  std::vector<int> skills;        // ids in the order taken
  std::string error;              // why a "failed" run did not play
};

// The figures of one level for one profile.
struct BalanceRow {
  int level = 0;
  int runs = 0;
  int wins = 0;
  double winRate = 0.0;
  double medianWinSeconds = -1.0;  // -1 when no run won
  double medianSeconds = 0.0;
  double medianRunLevel = 0.0;
  double medianKills = 0.0;
  double medianCoins = 0.0;
  std::array<double, 4> medianUpgrades{};
  int deaths = 0;
  double medianDeathSeconds = -1.0;  // -1 when no run died
};

std::vector<BalanceRow> SummariseBalance(const std::vector<BalanceRun>& runs,
                                         const std::string& profile);
// Skill id to how many runs of the profile took it at least once.
std::map<int, int> SkillCounts(const std::vector<BalanceRun>& runs, const std::string& profile);

std::string BalanceCsv(const std::vector<BalanceRun>& runs);
// The report: per level for both profiles, win rate, median time, median run level, kills and
// coins; the skills taken most often; and where (in the arena) and when the bot died.
std::string BalanceSvg(const std::vector<BalanceRun>& runs, int seeds);
// The per-level table as Markdown, both profiles side by side.
std::string BalanceTable(const std::vector<BalanceRun>& runs);

}  // namespace swarm::sim
