#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/anim/ComponentList.h"
#include "engine/math/RandomGenerator.h"
#include "tests/engine/anim/AllocationCounter.h"

namespace swarm {
namespace {

struct Item {
  int id = 0;
};

using List = ComponentList<Item>;
using V = std::vector<Item*>;

TEST(ComponentListTest, WalksSkipWhatIsRemovedAndLeaveWhatIsAddedToTheNextWalk) {
  std::vector<Item> pool(6);
  List list;
  for (Item& item : pool) list.Add(&item);
  list.Add(&pool[2]);  // already listed: stays where it is
  EXPECT_EQ(list.size(), 6u);

  V visited;
  list.ForEach([&](Item* item) {
    visited.push_back(item);
    if (item == &pool[1]) {
      list.Remove(&pool[1]);  // itself
      list.Remove(&pool[3]);  // one not visited yet
      list.Add(&pool[3]);     // back at the end, after this walk
    }
    if (item == &pool[4]) list.Remove(&pool[0]);  // one already visited
  });
  EXPECT_EQ(visited, (V{&pool[0], &pool[1], &pool[2], &pool[4], &pool[5]}));
  EXPECT_EQ(list.items(), (V{&pool[2], &pool[4], &pool[5], &pool[3]}));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_FALSE(list.Contains(&pool[0]));
  EXPECT_TRUE(list.Contains(&pool[3]));

  // Sorted insertion lands among the live entries, holes or not.
  for (int i = 0; i < 6; ++i) pool[static_cast<std::size_t>(i)].id = i;
  List sorted;
  const auto byId = [](const Item* a, const Item* b) { return a->id < b->id; };
  for (int i : {4, 1, 5, 0, 3}) sorted.AddSorted(&pool[static_cast<std::size_t>(i)], byId);
  sorted.Remove(&pool[1]);
  sorted.Remove(&pool[4]);
  sorted.AddSorted(&pool[2], byId);
  EXPECT_EQ(sorted.items(), (V{&pool[0], &pool[2], &pool[3], &pool[5]}));
}

// Random adds, removes and walks that remove and add as they go, checked against the plain
// registration-order list they must behave as.
TEST(ComponentListTest, ChurnMatchesARegistrationOrderModel) {
  std::vector<Item> pool(300);
  List list;
  V model;
  RandomGenerator random(5);
  const auto pick = [&] { return &pool[static_cast<std::size_t>(random.Range(0, 300))]; };
  const auto modelAdd = [&](Item* item) {
    if (std::find(model.begin(), model.end(), item) == model.end()) model.push_back(item);
  };
  const auto modelRemove = [&](Item* item) {
    model.erase(std::remove(model.begin(), model.end(), item), model.end());
  };

  for (int step = 0; step < 4000; ++step) {
    const int op = random.Range(0, 10);
    Item* item = pick();
    if (op < 5) {
      list.Add(item);
      modelAdd(item);
    } else if (op < 9) {
      list.Remove(item);
      modelRemove(item);
    } else {
      // A walk: visits, in order, what was listed at its start and not removed before its
      // turn (even if added again since); what it adds waits for the next walk.
      const V atStart = model;
      V removed;
      std::size_t next = 0;
      const auto skipRemoved = [&] {
        while (next < atStart.size() &&
               std::find(removed.begin(), removed.end(), atStart[next]) != removed.end())
          ++next;
      };
      list.ForEach([&](Item* it) {
        skipRemoved();
        ASSERT_LT(next, atStart.size()) << "step " << step;
        ASSERT_EQ(it, atStart[next]) << "step " << step;
        ++next;
        Item* other = pick();
        if (random.Range(0, 3) == 0) {
          list.Remove(other);
          modelRemove(other);
          removed.push_back(other);
        } else {
          list.Add(other);
          modelAdd(other);
        }
      });
      skipRemoved();
      ASSERT_EQ(next, atStart.size()) << "walk at step " << step << " missed an item";
    }
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
    if (step % 7 == 0) {
      ASSERT_EQ(list.items(), model) << "step " << step;
    }
    ASSERT_EQ(list.Contains(item), std::find(model.begin(), model.end(), item) != model.end());
  }
  EXPECT_EQ(list.items(), model);
}

TEST(ComponentListTest, SteadyChurnDoesNotAllocate) {
  std::vector<Item> pool(2000);
  List list;
  for (Item& item : pool) list.Add(&item);
  // Effects coming and going: a few hundred leave and come back every frame.
  const auto frame = [&](int f) {
    for (int i = 0; i < 300; ++i)
      list.Remove(&pool[static_cast<std::size_t>((f * 300 + i) % 2000)]);
    list.ForEach([](Item* item) { ++item->id; });
    for (int i = 0; i < 300; ++i) list.Add(&pool[static_cast<std::size_t>((f * 300 + i) % 2000)]);
  };
  for (int f = 0; f < 50; ++f) frame(f);
  const long before = test::AllocationCount();
  for (int f = 50; f < 200; ++f) frame(f);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  EXPECT_EQ(list.size(), 2000u);
  EXPECT_EQ(list.items().size(), 2000u);
}

}  // namespace
}  // namespace swarm
