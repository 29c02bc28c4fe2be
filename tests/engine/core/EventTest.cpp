/*
 * Subscribers log or add up their calls while the tests change the subscriber list between calls
 * and during them. Removal, by token or by owner address, counts at once even inside a running
 * call, while an added subscriber waits for the next Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace swarm {
namespace {

TEST(EventTest, CallsInSubscriptionOrderAndRemovesByTokenOrOwner) {
  Event<int> e;
  std::vector<std::string> calls;
  int ownerA = 0, ownerB = 0;
  e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); }, &ownerA);
  const auto tb = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); }, &ownerB);
  e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); }, &ownerA);
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
  EXPECT_TRUE(e.Remove(tb));
  // A token works once; removing it again reports false.
  EXPECT_FALSE(e.Remove(tb));
  e.RemoveOwner(&ownerA);
  calls.clear();
  e(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, SubscribersMayRemoveThemselvesOrOthersOrAddWhileCalled) {
  Event<> e;
  std::vector<int> calls;
  Event<>::Token self = 0, later = 0;
  self = e.Add([&] {
    calls.push_back(1);
    e.Remove(self);  // its own storage must survive until the call returns
    e.Remove(later);
    e.Add([&] { calls.push_back(4); });
  });
  e.Add([&] { calls.push_back(2); });
  later = e.Add([&] { calls.push_back(3); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // removed: not called; added: from the next call
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{2, 4}));
  EXPECT_EQ(e.count(), 2u);
}

TEST(EventTest, NestedInvokeAndClearDuringACall) {
  Event<int> e;
  int depth = 0, total = 0;
  e.Add([&](int v) {
    total += v;
    if (depth++ == 0) e.Invoke(10);
  });
  e.Add([&](int) { e.Clear(); });
  e.Add([&](int v) { total += 100 * v; });
  e.Invoke(1);
  // The sum is 1 + 10: the nested call adds 10, then its second subscriber clears the list, so the
  // third runs in neither call. The depth counter stops further nesting.
  EXPECT_EQ(total, 11);
  EXPECT_TRUE(e.empty());
}

}  // namespace
}  // namespace swarm
