/*
 * Writes sample records to JSON, checks the exact text for small ones and reads larger ones back
 * to show that nothing is lost. The records list their members in Fields, and both WriteJson and
 * ReadJson go through that one list, so the keys agree in both directions. Floats are compared by
 * bit pattern through Bits. Numbers JSON cannot express raise a DataError that names the field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {
namespace {

// The gap before 7 shows that the stored number is written and not the position, which would be 2.
enum class Element { Ice = 0, Fire = 1, 雷 = 7 };

// Members are written in the order Fields lists them, so reordering it changes the expected texts
// below.
struct Skill {
  int ID = 0;
  std::string name;
  Element element = Element::Ice;
  std::vector<float> damage;
  std::optional<Vector3> offset;
  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("name", name);
    v("element", element);
    v("damage", damage);
    v("offset", offset);
  }
};

struct SkillTable {
  std::vector<Skill> skills;
  std::map<std::string, std::vector<int>> groups;
  double weight = 0;
  long long big = 0;
  bool enabled = false;
  Color tint;
  std::vector<std::vector<std::string>> texts;
  template <class V>
  void Fields(V& v) {
    v("skills", skills);
    v("groups", groups);
    v("weight", weight);
    v("big", big);
    v("enabled", enabled);
    v("tint", tint);
    v("texts", texts);
  }
};

// Compares more strictly than ==, which treats 0.0f and -0.0f as equal. Copying the bytes is the
// well-defined way to see the bits of a float.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

TEST(JsonWriter, WritesCompactAndIndentedLayouts) {
  Skill skill;
  skill.ID = 101;
  skill.name = "Sword \"Rain\"\n";
  skill.element = Element::雷;
  skill.damage = {1.5f, 0.1f, 100.0f};
  // An indent of -1 puts everything on one line. The empty offset leaves out its key instead of
  // writing null, 100.0f loses its fraction, and 0.1f is written as 0.1 and not with the longer
  // digits of its double value.
  EXPECT_EQ(WriteJson(skill, -1),
            R"({"ID":101,"name":"Sword \"Rain\"\n","element":7,"damage":[1.5,0.1,100]})");

  skill.damage.clear();
  skill.offset = Vector3(0.5f, 0.0f, -2.0f);
  // An empty array stays as [] on its line even in the indented layout, while the offset, now set,
  // is written as an object of its own.
  EXPECT_EQ(WriteJson(skill, 2),
            "{\n"
            "  \"ID\": 101,\n"
            "  \"name\": \"Sword \\\"Rain\\\"\\n\",\n"
            "  \"element\": 7,\n"
            "  \"damage\": [],\n"
            "  \"offset\": {\n"
            "    \"x\": 0.5,\n"
            "    \"y\": 0,\n"
            "    \"z\": -2\n"
            "  }\n"
            "}");
  EXPECT_EQ(WriteJson(std::vector<int>{}, 2), "[]");
  EXPECT_EQ(WriteJson(std::map<std::string, int>{{"a", 1}}, -1), R"({"a":1})");
}

TEST(JsonWriter, RoundTripsThroughTheReader) {
  SkillTable table;
  // Chosen at the edges of the float format: 16777216 is 2^24, beyond which not every integer is
  // representable, 1e-45f becomes the smallest subnormal, and -0.0f keeps its sign only if the
  // writer prints it.
  const float awkward[] = {0.1f,
                           1.0f / 3.0f,
                           6.3f,
                           16777216.0f,
                           123456789.0f,
                           1e-45f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           -0.0f,
                           -7.5e-12f,
                           3.4e30f};
  Skill first;
  first.ID = -3;
  // The tab, the backslash and the control character 1 must be escaped in a JSON string, while the
  // Chinese text has to survive as UTF-8.
  first.name = "冰霜之剑 \t tab \x01 \\ end";
  first.element = Element::Fire;
  first.damage.assign(std::begin(awkward), std::end(awkward));
  first.offset = Vector3(1e-7f, -0.0f, 12345.678f);
  table.skills.push_back(first);
  table.skills.push_back(Skill{});  // empty optional, empty vector
  table.groups["火"] = {1, 2, 3};
  table.groups["empty"] = {};
  // This sum is not the double nearest 0.3, so it needs 17 digits: 0.30000000000000004.
  table.weight = 0.1 + 0.2;
  table.big = std::numeric_limits<long long>::min();
  table.enabled = true;
  table.tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
  table.texts = {{"a", ""}, {}, {"\"quoted\""}};

  for (int indent : {-1, 0, 4}) {
    SCOPED_TRACE(indent);
    std::string text = WriteJson(table, indent);
    auto back = ReadJson<SkillTable>(text, "skills.json");
    ASSERT_EQ(back.skills.size(), 2u);
    const Skill& s = back.skills[0];
    EXPECT_EQ(s.ID, -3);
    EXPECT_EQ(s.name, first.name);
    EXPECT_EQ(s.element, Element::Fire);
    // The size is asserted first because the loop below indexes both vectors.
    ASSERT_EQ(s.damage.size(), first.damage.size());
    for (std::size_t i = 0; i < s.damage.size(); ++i) {
      EXPECT_EQ(Bits(s.damage[i]), Bits(first.damage[i])) << i;
    }
    ASSERT_TRUE(s.offset.has_value());
    EXPECT_EQ(Bits(s.offset->x), Bits(1e-7f));
    EXPECT_EQ(Bits(s.offset->y), Bits(-0.0f));
    EXPECT_EQ(Bits(s.offset->z), Bits(12345.678f));
    EXPECT_FALSE(back.skills[1].offset.has_value());
    EXPECT_EQ(back.groups, table.groups);
    EXPECT_EQ(back.weight, table.weight);
    EXPECT_EQ(back.big, table.big);
    EXPECT_TRUE(back.enabled);
    EXPECT_EQ(Bits(back.tint.g), Bits(0.4f));
    EXPECT_EQ(back.texts, table.texts);
    // Writing the copy again must give the same text, which also covers members not compared
    // above, such as the red of tint.
    EXPECT_EQ(WriteJson(back, indent), text);
  }
}

TEST(JsonWriter, EveryFloatReadsBackExactly) {
  std::mt19937 rng(12345);
  std::vector<float> values;
  // Random bit patterns spread the values over the whole exponent range, which random decimals
  // would not. Infinities and NaNs are dropped, so the loop counts accepted values, and the fixed
  // seed repeats the same set on each run.
  while (values.size() < 20000) {
    std::uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  auto back = ReadJson<std::vector<float>>(WriteJson(values, -1), "floats.json");
  ASSERT_EQ(back.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_EQ(Bits(back[i]), Bits(values[i])) << values[i];
  }
}

TEST(JsonWriter, NonFiniteNumbersNameTheField) {
  Skill skill;
  skill.damage = {1.0f, std::numeric_limits<float>::quiet_NaN()};
  try {
    WriteJson(skill);
    ADD_FAILURE() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.field(), "damage[1]");
    // No file name leads the text, because WriteJson is given none. The index in damage[1] points
    // at the element, not just the vector.
    EXPECT_EQ(std::string(e.what()), "damage[1]: JSON cannot hold the number NaN");
  }
  SkillTable table;
  table.weight = -std::numeric_limits<double>::infinity();
  EXPECT_THROW(WriteJson(table), DataError);
}

}  // namespace
}  // namespace swarm
