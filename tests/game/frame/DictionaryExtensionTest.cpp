/*
 * Checks that DictionaryExtension::GetValue works on ordered and unordered maps alike, giving the
 * stored value for a present key and an empty string or null pointer for an absent one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "game/frame/DictionaryExtension.h"

namespace swarm {
namespace {

TEST(DictionaryExtension, AbsentKeysGiveAnEmptyValueInsteadOfFailing) {
  std::map<int, std::string> names{{1, "one"}};
  EXPECT_EQ(DictionaryExtension::GetValue(names, 1), "one");
  EXPECT_EQ(DictionaryExtension::GetValue(names, 2), "");

  int x = 5;
  std::unordered_map<std::string, int*> ptrs{{"x", &x}};
  EXPECT_EQ(DictionaryExtension::GetValue(ptrs, "x"), &x);
  EXPECT_EQ(DictionaryExtension::GetValue(ptrs, "y"), nullptr);
  EXPECT_EQ(ptrs.size(), 1u);  // the lookup does not insert
}

}  // namespace
}  // namespace swarm
