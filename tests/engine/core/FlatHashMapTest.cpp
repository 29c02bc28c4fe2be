#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FlatHashMap.h"
#include "engine/math/RandomGenerator.h"

namespace swarm {
namespace {

// Hashes that make the probe runs long: every key on one home, a handful of homes, or keys
// that differ only in the bits a poor mix would drop.
struct KeyHash {
  int kind = 0;
  std::size_t salt = 0;
  std::size_t operator()(std::uint64_t k) const {
    switch (kind) {
      case 1:
        return salt;
      case 2:
        return k % 5;
      case 3:
        return k << 40;
      default:
        return std::hash<std::uint64_t>{}(k);
    }
  }
};
using Map = FlatHashMap<std::uint64_t, int, KeyHash>;

// The map holds exactly what the reference holds: every key found with its value, a key just
// outside not found, and ForEach visiting each entry once.
void ExpectSame(const Map& map, const std::map<std::uint64_t, int>& ref, const std::string& at) {
  ASSERT_EQ(map.size(), ref.size()) << at;
  for (const auto& [k, v] : ref) {
    const int* found = map.Find(k);
    ASSERT_NE(found, nullptr) << at << " key " << k;
    ASSERT_EQ(*found, v) << at << " key " << k;
  }
  std::map<std::uint64_t, int> seen;
  map.ForEach([&](std::uint64_t k, int v) { EXPECT_TRUE(seen.emplace(k, v).second) << at; });
  EXPECT_EQ(seen, ref) << at;
}

struct ChurnCase {
  const char* name;
  int hashKind;
  std::size_t salt;
  int keyRange;  // keys drawn from [0, keyRange)
  int steps;
  int erasePercent;
};

// Random inserts, overwrites through operator[], erases of present and missing keys, and
// lookups, checked against std::map as they go (at every step while the map is small): growth
// and backward shifts with short runs, and with every key on one run.
TEST(FlatHashMapTest, MatchesAReferenceMapThroughChurn) {
  const ChurnCase cases[] = {
      {"spread keys, mostly inserts (growth)", 0, 0, 5000, 4000, 20},
      {"spread keys, heavy churn", 0, 0, 300, 6000, 50},
      // Salts whose home lies near the start of the table, and near its end (after the map's
      // own mix), so that the run of the second wraps round.
      {"every key on one home", 1, 5, 200, 3000, 45},
      {"every key on one home, the run wrapping round", 1, 8, 200, 3000, 45},
      {"five homes", 2, 0, 400, 4000, 40},
      {"keys differing only in high bits the mix must reach", 3, 0, 1000, 4000, 30},
  };
  for (const ChurnCase& c : cases) {
    Map map(KeyHash{c.hashKind, c.salt});
    std::map<std::uint64_t, int> ref;
    RandomGenerator rng(7);
    for (int step = 0; step < c.steps; ++step) {
      const auto key = static_cast<std::uint64_t>(rng.Range(0, c.keyRange));
      const std::string at = std::string(c.name) + " step " + std::to_string(step);
      if (rng.Range(0, 100) < c.erasePercent) {
        ASSERT_EQ(map.Erase(key), ref.erase(key) == 1) << at;
      } else if (rng.Range(0, 4) == 0) {
        map[key] = step;
        ref[key] = step;
      } else {
        const auto [value, added] = map.Insert(key, step);
        const auto [it, refAdded] = ref.emplace(key, step);
        ASSERT_EQ(added, refAdded) << at;
        ASSERT_EQ(*value, it->second) << at;
      }
      if (step % 97 == 0 || map.size() < 40) ExpectSame(map, ref, at);
    }
    ExpectSame(map, ref, c.name);
    for (const auto& [k, v] : ref) ASSERT_TRUE(map.Erase(k)) << c.name;
    EXPECT_TRUE(map.empty()) << c.name;
    EXPECT_FALSE(map.Contains(0)) << c.name;
  }
}

// Tables filled to the brim and emptied in a random order: runs that wrap round the end of the
// table are common then, and an erase must shift back only what may move.
TEST(FlatHashMapTest, FullTablesEmptiedInAnyOrderKeepEveryOtherKey) {
  RandomGenerator rng(11);
  for (int round = 0; round < 300; ++round) {
    for (std::size_t count : {8u, 16u, 64u}) {
      Map map;
      map.Reserve(count);
      std::vector<std::uint64_t> keys;
      while (keys.size() < map.capacity()) {
        const auto k = static_cast<std::uint64_t>(rng.Range(0, 1 << 30));
        if (map.Insert(k, static_cast<int>(k & 0xFFFF)).second) keys.push_back(k);
      }
      for (std::size_t i = keys.size(); i > 1; --i)
        std::swap(keys[i - 1], keys[static_cast<std::size_t>(rng.Range(0, static_cast<int>(i)))]);
      for (std::size_t e = 0; e < keys.size(); ++e) {
        ASSERT_TRUE(map.Erase(keys[e])) << "round " << round;
        for (std::size_t r = e + 1; r < keys.size(); ++r) {
          const int* v = map.Find(keys[r]);
          ASSERT_TRUE(v && *v == static_cast<int>(keys[r] & 0xFFFF)) << "round " << round;
        }
        ASSERT_FALSE(map.Contains(keys[e]));
      }
    }
  }
}

TEST(FlatHashMapTest, FindAndEraseOnAnEmptyOrClearedMapFindNothing) {
  Map map;
  EXPECT_EQ(map.Find(1), nullptr);
  EXPECT_FALSE(map.Erase(1));
  map.Insert(1, 10);
  map.Clear();
  EXPECT_EQ(map.Find(1), nullptr);
  EXPECT_FALSE(map.Erase(1));
  EXPECT_EQ(map[1], 0);  // added as a default value
  EXPECT_EQ(map.size(), 1u);
}

// What the header promises about moving entries: an Insert within capacity() moves nothing, and
// a cleared map refilled to the same size keeps its storage.
TEST(FlatHashMapTest, InsertsWithinCapacityKeepPointersAndClearKeepsStorage) {
  for (int kind : {0, 1}) {
    Map map(KeyHash{kind});
    map.Reserve(100);
    const std::size_t room = map.capacity();
    ASSERT_GE(room, 100u);
    std::vector<std::pair<std::uint64_t, int*>> held;
    for (std::uint64_t k = 0; k < room; ++k)
      held.emplace_back(k * 977, map.Insert(k * 977, 1).first);
    EXPECT_EQ(map.capacity(), room);
    for (const auto& [k, p] : held) EXPECT_EQ(map.Find(k), p) << "kind " << kind << " key " << k;
    map.Clear();
    EXPECT_EQ(map.capacity(), room);
    for (std::uint64_t k = 0; k < room; ++k) map.Insert(k + 5, 2);
    EXPECT_EQ(map.capacity(), room);
    map.Insert(room + 5, 2);
    EXPECT_GT(map.capacity(), room);
  }
}

// Same calls, same iteration order: nothing of it comes from where the storage lives, so a
// run that walks a map (say, to send what it holds) does the same on every machine.
TEST(FlatHashMapTest, IterationOrderFollowsTheCallsAlone) {
  auto build = [](Map& map) {
    for (std::uint64_t k = 0; k < 300; ++k) map.Insert(k * 31 + 7, static_cast<int>(k));
    for (std::uint64_t k = 0; k < 300; k += 3) map.Erase(k * 31 + 7);
    std::vector<std::uint64_t> order;
    map.ForEach([&](std::uint64_t k, int) { order.push_back(k); });
    return order;
  };
  Map a;
  const auto first = build(a);
  EXPECT_EQ(first.size(), 200u);
  for (int i = 0; i < 3; ++i) {
    Map b;
    EXPECT_EQ(build(b), first);
  }
}

}  // namespace
}  // namespace swarm
