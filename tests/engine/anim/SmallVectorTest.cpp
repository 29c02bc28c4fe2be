/*
 * Checks a vector that holds two ints inside itself and goes to the heap beyond that, by comparing
 * its contents with a std::vector and watching an allocation count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SmallVector.h"
#include "tests/engine/anim/AllocationCounter.h"

namespace swarm {
namespace {

using Small = SmallVector<int, 2>;

std::vector<int> Read(const Small& s) {
  return std::vector<int>(s.begin(), s.end());
}

TEST(SmallVectorTest, HoldsItsFirstElementsInPlaceAndSpillsBeyondThem) {
  struct Case {
    int count;
    bool allocates;
  };
  for (const Case c :
       {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{7, true}}) {
    SCOPED_TRACE(c.count);
    std::vector<int> expected;
    for (int i = 0; i < c.count; ++i) expected.push_back(i * 10);
    // Read after expected is filled, so that its growth is not counted.
    const long before = test::AllocationCount();
    Small s;
    for (int value : expected) s.push_back(value);
    // Must come before Read, which builds a std::vector and would allocate itself.
    const bool allocated = test::AllocationCount() != before;
    EXPECT_EQ(allocated, c.allocates);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(s.empty(), c.count == 0);
    EXPECT_EQ(Read(s), expected);

    // A copy is independent of the original, in place or spilled.
    Small copy = s;
    // With count 2 this push makes the copy spill while the original stays in place.
    copy.push_back(99);
    EXPECT_EQ(Read(s), expected);
    expected.push_back(99);
    EXPECT_EQ(Read(copy), expected);
    EXPECT_EQ(copy[copy.size() - 1], 99);

    // Cleared, it starts over in place.
    copy.clear();
    EXPECT_TRUE(copy.empty());
    copy.push_back(5);
    EXPECT_EQ(Read(copy), std::vector<int>{5});
  }
  Small listed = {1, 2, 3};
  EXPECT_EQ(Read(listed), (std::vector<int>{1, 2, 3}));
  // Assigning a shorter list to a spilled vector replaces the old elements.
  listed = {4};
  EXPECT_EQ(Read(listed), std::vector<int>{4});
}

}  // namespace
}  // namespace swarm
