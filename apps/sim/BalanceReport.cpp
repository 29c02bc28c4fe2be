/*
 * Turns a list of finished bot runs into the three forms of the balance report: CSV with one row a
 * run, an SVG page of plots and a Markdown table. SummariseBalance groups one profile's runs by
 * level and reduces them to medians and counts; the level plots and the table are built from those
 * rows, while the skill bars, the death map and the CSV read the runs directly. The drawing
 * helpers append SVG text to one shared stream, so later shapes lie over earlier ones, and a Panel
 * maps values to picture coordinates. Nothing is kept between calls.
 */
#include "apps/sim/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace swarm::sim {
namespace {

// Takes the vector by value because it sorts it. An even count averages the middle pair, so 1, 2,
// 4, 10 gives 3. Empty input gives -1, which callers either keep as the mark for "no such run" or
// raise to 0.
double Median(std::vector<double> v) {
  if (v.empty()) return -1.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The format must consume exactly one double. Text beyond 63 characters is cut off by snprintf.
std::string Fmt(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The position in this array is the profile's index throughout the report: it also picks the
// colour below and the entry in rows, counts and runsOf. Keep both arrays in the same order.
constexpr const char* kProfiles[] = {"fresh", "returning"};
constexpr const char* kColours[] = {"#d9534f", "#2b7bba"};

// A plot area in the picture, with its value range.
struct Panel {
  double x = 0, y = 0, w = 0, h = 0;
  double xMin = 0, xMax = 1, yMax = 1;
  // The lower bound on the range avoids a division by zero when xMin and xMax are equal.
  double X(double v) const { return x + (v - xMin) / std::max(1e-9, xMax - xMin) * w; }
  // SVG's y grows downwards, so the value is subtracted from the bottom edge. With y 100, h 200
  // and yMax 100, a value of 25 lands at 100 + 200 - 50 = 250. The axis starts at 0, so negative
  // data must be shifted first, as DeathMap does.
  double Y(double v) const { return y + h - v / std::max(1e-9, yMax) * h; }
};

// A round top of the axis at or above `v`.
double NiceMax(double v) {
  if (v <= 0) return 1.0;
  // The power of ten at or below v, scaled by the first multiplier that reaches it: 37 gives step
  // 10 and a top of 50, while 230 gives step 100 and a top of 250.
  const double step = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * step >= v) return m * step;
  return 10.0 * step;
}

// Draws the frame, grid and labels from the panel's ranges, so xMin, xMax and yMax must be set
// before the call. The label strings go into the SVG unescaped and must not contain markup
// characters such as < or &.
void Axes(std::ostringstream& s, const Panel& p, const std::string& title,
          const std::string& xLabel, const std::string& yLabel, bool levelTicks) {
  s << "<text x='" << p.x + p.w / 2 << "' y='" << p.y - 10
    << "' text-anchor='middle' font-size='14' font-weight='bold'>" << title << "</text>\n";
  s << "<line x1='" << p.x << "' y1='" << p.y + p.h << "' x2='" << p.x + p.w << "' y2='"
    << p.y + p.h << "' stroke='black'/>\n<line x1='" << p.x << "' y1='" << p.y << "' x2='" << p.x
    << "' y2='" << p.y + p.h << "' stroke='black'/>\n";
  // Five grid lines at quarters of yMax. Small ranges need decimals: a top of 1 is labelled 0,
  // 0.25, 0.5, 0.75, 1, which "%.0f" would round to whole numbers.
  for (int i = 0; i <= 4; ++i) {
    const double v = p.yMax * i / 4;
    s << "<line x1='" << p.x - 4 << "' y1='" << p.Y(v) << "' x2='" << p.x + p.w << "' y2='"
      << p.Y(v) << "' stroke='#ddd'/>\n<text x='" << p.x - 6 << "' y='" << p.Y(v) + 4
      << "' text-anchor='end' font-size='10'>" << Fmt(p.yMax < 10 ? "%.2g" : "%.0f", v)
      << "</text>\n";
  }
  // Level axes get one tick per level, so levels 3 to 8 give 5 steps and 6 labels; other axes are
  // cut into quarters.
  const int steps = levelTicks ? static_cast<int>(p.xMax - p.xMin) : 4;
  for (int i = 0; i <= steps; ++i) {
    const double v = p.xMin + (p.xMax - p.xMin) * i / std::max(1, steps);
    s << "<text x='" << p.X(v) << "' y='" << p.y + p.h + 14
      << "' text-anchor='middle' font-size='10'>" << Fmt("%.0f", v) << "</text>\n";
  }
  s << "<text x='" << p.x + p.w / 2 << "' y='" << p.y + p.h + 30
    << "' text-anchor='middle' font-size='11'>" << xLabel << "</text>\n<text x='" << p.x - 38
    << "' y='" << p.y + p.h / 2 << "' text-anchor='middle' font-size='11' transform='rotate(-90 "
    << p.x - 38 << ' ' << p.y + p.h / 2 << ")'>" << yLabel << "</text>\n";
}

// One line a profile of `value` per level; a level where value gives < 0 leaves a gap.
void LevelPlot(std::ostringstream& s, Panel p, const std::vector<BalanceRow> (&rows)[2],
               const std::string& title, const std::string& yLabel,
               const std::function<double(const BalanceRow&)>& value, double yMax = -1) {
  // The x range comes from the fresh profile's rows, so without them nothing is drawn. The rows
  // must be in ascending level order, as SummariseBalance returns them.
  if (rows[0].empty()) return;
  p.xMin = rows[0].front().level;
  // A single level would give a range of zero width; the extra unit puts its dot on the left edge.
  p.xMax = std::max(p.xMin + 1, static_cast<double>(rows[0].back().level));
  double top = 0;
  for (const auto& list : rows)
    for (const BalanceRow& r : list) top = std::max(top, value(r));
  // A positive yMax fixes the scale; the default of -1 fits it to the largest value of both
  // profiles, so their lines can be compared. If no value is above 0, NiceMax gives 1.
  p.yMax = yMax > 0 ? yMax : NiceMax(top);
  Axes(s, p, title, "level index", yLabel, true);
  for (int k = 0; k < 2; ++k) {
    std::string path;
    for (const BalanceRow& r : rows[k]) {
      const double v = value(r);
      // A skipped level gets no dot, and the line runs straight from the level before it to the
      // one after.
      if (v < 0) continue;
      path += (path.empty() ? "M" : " L") + Fmt("%.1f", p.X(r.level)) + "," + Fmt("%.1f", p.Y(v));
      s << "<circle cx='" << p.X(r.level) << "' cy='" << p.Y(v) << "' r='3' fill='" << kColours[k]
        << "'/>\n";
    }
    s << "<path d='" << path << "' fill='none' stroke='" << kColours[k] << "' stroke-width='2'/>\n";
  }
}

// Compares how often each skill was taken, as a share of each profile's runs, so the bars stay
// comparable when the profiles have different numbers of runs.
void SkillBars(std::ostringstream& s, Panel p, const std::vector<BalanceRun>& runs) {
  std::map<int, int> counts[2] = {SkillCounts(runs, kProfiles[0]), SkillCounts(runs, kProfiles[1])};
  std::vector<std::pair<int, int>> order;  // total runs, id
  // Indexing counts[1] inserts a zero for a skill that only the fresh profile took. The next loop
  // meets these entries too, and its count check keeps them from being listed twice.
  for (const auto& [id, n] : counts[0]) order.push_back({n + counts[1][id], id});
  for (const auto& [id, n] : counts[1])
    if (!counts[0].count(id)) order.push_back({n, id});
  // Sorting through reverse iterators puts the highest total first; on equal totals the higher id
  // comes first. The cut to 12 must follow the sort.
  std::sort(order.rbegin(), order.rend());
  if (order.size() > 12) order.resize(12);
  int runsOf[2] = {0, 0};
  // The comparison yields 0 or 1, which is the profile index.
  for (const BalanceRun& r : runs) ++runsOf[r.profile == kProfiles[1]];
  p.xMin = 0;
  // At least one slot, so that the slot width below never divides by zero.
  p.xMax = static_cast<double>(std::max<std::size_t>(order.size(), 1));
  p.yMax = 100;
  Axes(s, p, "Skills taken most often", "skill id", "% of runs taking it", false);
  const double slot = p.w / p.xMax;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int id = order[i].second;
    for (int k = 0; k < 2; ++k) {
      const double share = runsOf[k] ? 100.0 * counts[k][id] / runsOf[k] : 0.0;
      // Each slot holds two bars of 0.4 slot with a 0.1 margin on both sides. With 12 skills a
      // slot is 480 / 12 = 40 wide, so the bars start 4 and 20 into it and are 16 wide.
      const double bx = p.x + slot * i + slot * (0.1 + 0.4 * k);
      s << "<rect x='" << bx << "' y='" << p.Y(share) << "' width='" << slot * 0.4 << "' height='"
        << p.y + p.h - p.Y(share) << "' fill='" << kColours[k] << "'/>\n";
    }
    s << "<text x='" << p.x + slot * (i + 0.5) << "' y='" << p.y + p.h + 14
      << "' text-anchor='middle' font-size='10'>" << id << "</text>\n";
  }
}

void DeathMap(std::ostringstream& s, Panel p, const std::vector<BalanceRun>& runs) {
  // Both axes span -reach to reach, which keeps the arena's origin in the middle. The start value
  // of 1 gives a usable range when no run ended in defeat.
  double reach = 1;
  for (const BalanceRun& r : runs)
    if (r.result == "defeat") reach = std::max({reach, std::abs(r.heroX), std::abs(r.heroZ)});
  reach = NiceMax(reach);
  p.xMin = -reach;
  p.xMax = reach;
  // Panel::Y starts at 0, so z is plotted as z + reach, as the axis label says. With reach 20, a
  // death at z -18 is drawn at 2 of 40, near the bottom edge.
  p.yMax = 2 * reach;
  Axes(s, p, "Where the bot died (arena, from above)", "x", "z + " + Fmt("%.0f", reach), false);
  for (const BalanceRun& r : runs) {
    if (r.result != "defeat") continue;
    s << "<circle cx='" << p.X(r.heroX) << "' cy='" << p.Y(r.heroZ + reach) << "' r='3' fill='"
      << kColours[r.profile == kProfiles[1]] << "' fill-opacity='0.6'><title>level " << r.level
      << ", seed " << r.seed << ", " << Fmt("%.0f", r.seconds) << " s</title></circle>\n";
  }
}

}  // namespace

// The map orders the rows by ascending level. The grouped pointers refer into runs and are used
// only during this call.
std::vector<BalanceRow> SummariseBalance(const std::vector<BalanceRun>& runs,
                                         const std::string& profile) {
  std::map<int, std::vector<const BalanceRun*>> byLevel;
  for (const BalanceRun& r : runs)
    if (r.profile == profile) byLevel[r.level].push_back(&r);
  std::vector<BalanceRow> rows;
  for (const auto& [level, list] : byLevel) {
    BalanceRow row;
    row.level = level;
    std::vector<double> wins, all, runLevels, kills, coins, deaths, upgrades[4];
    for (const BalanceRun* r : list) {
      // A failed run never played, so it counts in no figure. A level with nothing but failed runs
      // still gets a row, with 0 runs and a win rate of 0. A "running" result counts in runs and
      // the general medians but is neither a win nor a death.
      if (r->result == "failed") continue;
      ++row.runs;
      for (std::size_t k = 0; k < 4; ++k) upgrades[k].push_back(r->upgrades[k]);
      all.push_back(r->seconds);
      runLevels.push_back(r->runLevel);
      kills.push_back(r->kills);
      coins.push_back(r->coins);
      if (r->result == "victory") wins.push_back(r->seconds);
      if (r->result == "defeat") deaths.push_back(r->seconds);
    }
    row.wins = static_cast<int>(wins.size());
    row.winRate = row.runs ? static_cast<double>(row.wins) / row.runs : 0.0;
    row.medianWinSeconds = Median(wins);
    // Median's -1 for an empty list becomes 0 here, whereas the win and death medians keep it so
    // that "none" differs from a time of 0 seconds.
    row.medianSeconds = std::max(0.0, Median(all));
    row.medianRunLevel = std::max(0.0, Median(runLevels));
    row.medianKills = std::max(0.0, Median(kills));
    row.medianCoins = std::max(0.0, Median(coins));
    row.deaths = static_cast<int>(deaths.size());
    row.medianDeathSeconds = Median(deaths);
    for (std::size_t k = 0; k < 4; ++k) row.medianUpgrades[k] = std::max(0.0, Median(upgrades[k]));
    rows.push_back(row);
  }
  return rows;
}

std::map<int, int> SkillCounts(const std::vector<BalanceRun>& runs, const std::string& profile) {
  std::map<int, int> counts;
  for (const BalanceRun& r : runs) {
    if (r.profile != profile) continue;
    std::vector<int> ids = r.skills;
    // std::unique removes only adjacent duplicates, so the ids are sorted first: 5, 3, 5 becomes
    // 3, 5 and adds one to each. The copy leaves the run's own order intact for the CSV.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids) ++counts[id];
  }
  return counts;
}

std::string BalanceCsv(const std::vector<BalanceRun>& runs) {
  std::ostringstream s;
  s << "profile,level,seed,result,seconds,run_level,kills,coins,hero_x,hero_z,attack,life,speed,"
       "range,skills\n";
  for (const BalanceRun& r : runs) {
    std::string skills;
    // Ids are joined by spaces so that the list stays one CSV column. Fields are written unquoted,
    // so profile and result must not contain commas.
    for (int id : r.skills) skills += (skills.empty() ? "" : " ") + std::to_string(id);
    s << r.profile << ',' << r.level << ',' << r.seed << ',' << r.result << ','
      << Fmt("%.2f", r.seconds) << ',' << r.runLevel << ',' << r.kills << ',' << r.coins << ','
      << Fmt("%.2f", r.heroX) << ',' << Fmt("%.2f", r.heroZ) << ',';
    // The upgrade order must match the header's attack, life, speed, range columns.
    for (int u : r.upgrades) s << u << ',';
    s << skills << '\n';
  }
  return s.str();
}

std::string BalanceSvg(const std::vector<BalanceRun>& runs, int seeds) {
  const std::vector<BalanceRow> rows[2] = {SummariseBalance(runs, kProfiles[0]),
                                           SummariseBalance(runs, kProfiles[1])};
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='1200' height='1320' "
       "font-family='sans-serif'>\n<rect width='100%' height='100%' fill='white'/>\n"
    << "<text x='600' y='30' text-anchor='middle' font-size='18' font-weight='bold'>Bot balance "
       "report: "
    << seeds << " seeds a level</text>\n";
  for (int k = 0; k < 2; ++k)
    s << "<rect x='" << 420 + 200 * k << "' y='44' width='14' height='14' fill='" << kColours[k]
      << "'/><text x='" << 440 + 200 * k << "' y='56' font-size='12'>"
      << (k ? "returning player's upgrades" : "fresh store") << "</text>\n";
  // A grid of two columns and four rows: columns start at x 80 and 670, rows at y 100, 400, 700
  // and 1000. The lowest panel ends at 1200, which leaves room for its labels in the 1320 high
  // picture; another row needs a taller one.
  auto at = [](int column, int row) {
    Panel p;
    p.x = 80 + column * 590;
    p.y = 100 + row * 300;
    p.w = 480;
    p.h = 200;
    return p;
  };
  // The scale is fixed at 1 so that the height of the line shows the absolute win rate, even when
  // the best level is far below it.
  LevelPlot(
      s, at(0, 0), rows, "Win rate", "share of seeds won",
      [](const BalanceRow& r) { return r.winRate; }, 1.0);
  LevelPlot(s, at(1, 0), rows, "Median time of a run", "game seconds",
            [](const BalanceRow& r) { return r.medianSeconds; });
  LevelPlot(s, at(0, 1), rows, "Median run level", "hero level in the run",
            [](const BalanceRow& r) { return r.medianRunLevel; });
  LevelPlot(s, at(1, 1), rows, "Median kills", "monsters killed",
            [](const BalanceRow& r) { return r.medianKills; });
  LevelPlot(s, at(0, 2), rows, "Median coins earned", "coins",
            [](const BalanceRow& r) { return r.medianCoins; });
  // A level without wins has a median of -1, which LevelPlot skips.
  LevelPlot(s, at(1, 2), rows, "Median time of a win", "game seconds",
            [](const BalanceRow& r) { return r.medianWinSeconds; });
  SkillBars(s, at(0, 3), runs);
  DeathMap(s, at(1, 3), runs);
  s << "</svg>\n";
  return s.str();
}

std::string BalanceTable(const std::vector<BalanceRun>& runs) {
  const std::vector<BalanceRow> fresh = SummariseBalance(runs, kProfiles[0]);
  const std::vector<BalanceRow> back = SummariseBalance(runs, kProfiles[1]);
  std::ostringstream s;
  s << "| level | fresh: won | median s | run level | returning: won | median s | run level | "
       "upgrades a/l/s/r |\n"
    << "|---|---|---|---|---|---|---|---|\n";
  // The profiles are paired by position, not by level number, so both must have runs for the same
  // levels. Where the returning list is shorter, the line ends after the fresh cells.
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    const BalanceRow& f = fresh[i];
    s << "| " << f.level << " | " << f.wins << "/" << f.runs << " | "
      << Fmt("%.0f", f.medianSeconds) << " | " << Fmt("%.0f", f.medianRunLevel) << " | ";
    if (i < back.size()) {
      const BalanceRow& b = back[i];
      s << b.wins << "/" << b.runs << " | " << Fmt("%.0f", b.medianSeconds) << " | "
        << Fmt("%.0f", b.medianRunLevel) << " | " << Fmt("%.0f", b.medianUpgrades[0]) << "/"
        << Fmt("%.0f", b.medianUpgrades[1]) << "/" << Fmt("%.0f", b.medianUpgrades[2]) << "/"
        << Fmt("%.0f", b.medianUpgrades[3]) << " |";
    }
    s << '\n';
  }
  return s.str();
}

}  // namespace swarm::sim
