/*
 * Checks how JSON text becomes C++ records and how failures are reported. A record lists its keys
 * and members in a Fields template, and the type of a member decides what JSON it accepts. Good
 * input is compared member by member; most bad input goes through ExpectRefused, which checks the
 * file, record, field and message of the DataError. Syntax errors carry a line and column but no
 * path, excessive nesting and huge numbers carry both, and wrong types and broken bounds carry the
 * path alone.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "engine/data/JsonText.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {
namespace {

// Read from its number: 2 gives Boss, while the string "Boss" is refused as not an integer.
enum class GroupKind { Normal = 0, Elite = 1, Boss = 2 };

struct MonsterGroup {
  int count = 1;
  std::vector<int> IDs;
  float interval = 2.5f;
  GroupKind kind = GroupKind::Normal;
  // The visitor is a template parameter, so one list of keys can serve both reading and writing. A
  // member without a line here is not filled from JSON.
  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("IDs", IDs);
    v("interval", interval);
    v("kind", kind);
  }
};

struct Reward {
  int coins = 10;
  std::string item = "none";
  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("item", item);
  }
};

// Many members start at values other than zero or empty, so a reader that zeroed what the text
// leaves out would fail ExpectDefaults.
struct LevelData {
  int ID = -1;
  std::string name = "unnamed";
  bool boss = true;
  long long seed = 7;
  double scale = 1.5;
  std::vector<MonsterGroup> groups;
  // Absent or null leaves this empty, while fixedReward below exists from the start and has its
  // members filled one at a time.
  std::optional<Reward> reward;
  Vector3 spawn{1.0f, 2.0f, 3.0f};
  Vector2 offset{4.0f, 5.0f};
  Color tint = Color::white();
  std::vector<std::vector<int>> grid;
  std::map<std::string, int> tags;
  Reward fixedReward;
  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("name", name);
    v("boss", boss);
    v("seed", seed);
    v("scale", scale);
    v("groups", groups);
    v("reward", reward);
    v("spawn", spawn);
    v("offset", offset);
    v("tint", tint);
    v("grid", grid);
    v("tags", tags);
    v("fixedReward", fixedReward);
  }
};

// Puts the records inside a list, so error paths gain indexes such as levels[3].groups[1].
struct LevelTable {
  std::vector<LevelData> levels;
  template <class V>
  void Fields(V& v) {
    v("levels", levels);
  }
};

// Repeats initial values of LevelData by hand, so a changed default there needs the same change
// here.
void ExpectDefaults(const LevelData& level) {
  EXPECT_EQ(level.ID, -1);
  EXPECT_EQ(level.name, "unnamed");
  EXPECT_TRUE(level.boss);
  EXPECT_EQ(level.seed, 7);
  EXPECT_EQ(level.scale, 1.5);
  EXPECT_TRUE(level.groups.empty());
  EXPECT_FALSE(level.reward.has_value());
  EXPECT_EQ(level.spawn.x, 1.0f);
  EXPECT_EQ(level.spawn.y, 2.0f);
  EXPECT_EQ(level.spawn.z, 3.0f);
  EXPECT_EQ(level.offset.x, 4.0f);
  EXPECT_EQ(level.tint.a, 1.0f);
  EXPECT_TRUE(level.grid.empty());
  EXPECT_TRUE(level.tags.empty());
  EXPECT_EQ(level.fixedReward.coins, 10);
}

TEST(JsonReader, MissingAndNullKeysKeepConstructorDefaults) {
  ExpectDefaults(ReadJson<LevelData>("{}", "level.json"));
  // The key "unknown" is not listed in LevelData::Fields and is passed over without an error.
  ExpectDefaults(ReadJson<LevelData>(
      R"({"ID": null, "name": null, "groups": null, "reward": null, "spawn": null,
          "tint": null, "grid": null, "tags": null, "fixedReward": null, "unknown": [1, 2]})",
      "level.json"));
  // A null document leaves everything as it was.
  ExpectDefaults(ReadJson<LevelData>("null", "level.json"));
}

TEST(JsonReader, ReadsEveryFieldKind) {
  auto level = ReadJson<LevelData>(R"({
    "ID": 12, "name": "洞窟", "boss": false, "seed": 9007199254740993, "scale": 0.25,
    "groups": [{"count": 4, "IDs": [10000, 10002], "interval": 0.1, "kind": 2}, {"count": 1.0}],
    "reward": {"coins": 300, "item": "gem"},
    "spawn": {"x": -1.5, "y": 0, "z": 1e2},
    "offset": {"x": 9, "y": 8},
    "tint": {"r": 0.5, "g": 0.25, "b": 1, "a": 0},
    "grid": [[1, 2], [], [3]],
    "tags": {"dark": 1, "wide": 2},
    "fixedReward": {"item": "box"}
  })",
                                   "level.json");
  EXPECT_EQ(level.ID, 12);
  EXPECT_EQ(level.name, "洞窟");
  EXPECT_FALSE(level.boss);
  // This is 2^53 + 1; a detour through double would give 9007199254740992.
  EXPECT_EQ(level.seed, 9007199254740993LL);  // beyond a double's exact integers
  EXPECT_EQ(level.scale, 0.25);
  ASSERT_EQ(level.groups.size(), 2u);
  EXPECT_EQ(level.groups[0].count, 4);
  EXPECT_EQ(level.groups[0].IDs, (std::vector<int>{10000, 10002}));
  EXPECT_EQ(level.groups[0].interval, 0.1f);
  EXPECT_EQ(level.groups[0].kind, GroupKind::Boss);
  // An element keeps the record's defaults for what it leaves out; 1.0 is an integer.
  EXPECT_EQ(level.groups[1].count, 1);
  EXPECT_EQ(level.groups[1].interval, 2.5f);
  ASSERT_TRUE(level.reward.has_value());
  EXPECT_EQ(level.reward->coins, 300);
  EXPECT_EQ(level.reward->item, "gem");
  EXPECT_EQ(level.spawn.x, -1.5f);
  EXPECT_EQ(level.spawn.y, 0.0f);
  EXPECT_EQ(level.spawn.z, 100.0f);
  EXPECT_EQ(level.offset.x, 9.0f);
  EXPECT_EQ(level.offset.y, 8.0f);
  EXPECT_EQ(level.tint.r, 0.5f);
  EXPECT_EQ(level.tint.b, 1.0f);
  EXPECT_EQ(level.tint.a, 0.0f);
  EXPECT_EQ(level.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
  EXPECT_EQ(level.tags, (std::map<std::string, int>{{"dark", 1}, {"wide", 2}}));
  // A nested record is filled member by member.
  EXPECT_EQ(level.fixedReward.coins, 10);
  EXPECT_EQ(level.fixedReward.item, "box");
}

TEST(JsonReader, PartialVectorAndColourKeepTheirOtherComponents) {
  // One component is given for each, so x and z must come from the record's own (1, 2, 3) and
  // alpha from white, not from zero.
  auto level = ReadJson<LevelData>(R"({"spawn": {"y": 7}, "tint": {"g": 0}})", "level.json");
  EXPECT_EQ(level.spawn.x, 1.0f);
  EXPECT_EQ(level.spawn.y, 7.0f);
  EXPECT_EQ(level.spawn.z, 3.0f);
  EXPECT_EQ(level.tint.r, 1.0f);
  EXPECT_EQ(level.tint.g, 0.0f);
  EXPECT_EQ(level.tint.a, 1.0f);

  auto fresh = ReadJson<Vector3>(R"({"x": 2})", "v.json");
  EXPECT_EQ(fresh.x, 2.0f);
  EXPECT_EQ(fresh.y, 0.0f);
  EXPECT_EQ(fresh.z, 0.0f);
}

TEST(JsonReader, TopLevelArraysAndReadInto) {
  auto groups =
      ReadJson<std::vector<MonsterGroup>>(R"([{"count": 3}, null, {"IDs": [5]}])", "groups.json");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].count, 3);
  EXPECT_EQ(groups[1].count, 1);  // null element: a default record
  EXPECT_EQ(groups[2].IDs, std::vector<int>{5});

  // ReadJsonInto fills an existing record: what the text leaves out stays as it was.
  LevelData level;
  level.name = "kept";
  level.groups.resize(5);
  ReadJsonInto(level, R"({"ID": 4, "groups": [{}]})", "level.json");
  EXPECT_EQ(level.ID, 4);
  EXPECT_EQ(level.name, "kept");
  EXPECT_EQ(level.groups.size(), 1u);  // a present vector is replaced

  // vector<bool> hands out proxy objects instead of bool&, so its elements cannot be filled in
  // place like those of other vectors.
  EXPECT_EQ(ReadJson<std::vector<bool>>("[true, false, true]", "b.json"),
            (std::vector<bool>{true, false, true}));
}

struct BadCase {
  const char* json;
  const char* record;
  const char* field;
  const char* message;
};

// Reads `json` into a T, which must fail with a DataError naming `file`, `record` and `field`
// with `message`, composed into what() as "file: record.field: message".
template <class T>
void ExpectRefused(const std::string& json, const std::string& file, const std::string& record,
                   const std::string& field, const std::string& message) {
  // Cut short because one case alone carries 200000 brackets.
  SCOPED_TRACE(json.substr(0, 80));
  try {
    ReadJson<T>(json, file);
    ADD_FAILURE() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), file);
    EXPECT_EQ(e.record(), record);
    EXPECT_EQ(e.field(), field);
    EXPECT_EQ(e.message(), message);
    const std::string path = DataError::JoinPath(record, field);
    // The path part drops out when record and field are both empty, as for the text [] read as a
    // table: "levels.json: expected an object, found []".
    EXPECT_EQ(std::string(e.what()), file + ": " + (path.empty() ? "" : path + ": ") + message);
  }
}

TEST(JsonReader, WrongTypesNameFileRecordAndField) {
  // A path splits into record and field at its last dot: levels[3].groups[1].count has record
  // levels[3].groups[1] and field count. Indexes and map keys stay with the field, as in
  // grid[1][1] or tags["dark"]. Limits follow the member's type: 1e39 fits a double but passes the
  // largest float, about 3.4e38. Long values are shortened in the message: the array keeps 37
  // characters and gains three dots, 40 in all.
  const BadCase cases[] = {
      {R"({"levels": [{}, {}, {}, {"groups": [{}, {"count": "abc"}]}]})", "levels[3].groups[1]",
       "count", R"(expected an integer, found "abc")"},
      {R"({"levels": [{"ID": 2.5}]})", "levels[0]", "ID", "expected an integer, found 2.5"},
      {R"({"levels": [{"ID": 3000000000}]})", "levels[0]", "ID",
       "integer out of range [-2147483648, 2147483647], found 3000000000"},
      {R"({"levels": [{"seed": 1e19}]})", "levels[0]", "seed",
       "integer out of range [-9223372036854775808, 9223372036854775807], found 1e+19"},
      {R"({"levels": [{"ID": true}]})", "levels[0]", "ID", "expected an integer, found true"},
      {R"({"levels": [{"name": 5}]})", "levels[0]", "name", "expected a string, found 5"},
      {R"({"levels": [{"boss": 1}]})", "levels[0]", "boss", "expected true or false, found 1"},
      {R"({"levels": [{"scale": "big"}]})", "levels[0]", "scale",
       R"(expected a number, found "big")"},
      {R"({"levels": {}})", "", "levels", "expected an array, found {}"},
      {R"({"levels": [5]})", "", "levels[0]", "expected an object, found 5"},
      {R"({"levels": [{"reward": [1]}]})", "levels[0]", "reward", "expected an object, found [1]"},
      {R"({"levels": [{"spawn": [1, 2, 3]}]})", "levels[0]", "spawn",
       R"(expected an object {"x", "y", "z"}, found [1,2,3])"},
      {R"({"levels": [{"spawn": {"y": "up"}}]})", "levels[0].spawn", "y",
       R"(expected a number, found "up")"},
      {R"({"levels": [{"tint": {"a": []}}]})", "levels[0].tint", "a",
       "expected a number, found []"},
      {R"({"levels": [{"groups": [{"kind": "Boss"}]}]})", "levels[0].groups[0]", "kind",
       R"(expected an integer, found "Boss")"},
      {R"({"levels": [{"groups": [{"interval": 1e39}]}]})", "levels[0].groups[0]", "interval",
       "number out of range for a float, found 1e+39"},
      {R"({"levels": [{"groups": [{"IDs": [1, "x"]}]}]})", "levels[0].groups[0]", "IDs[1]",
       R"(expected an integer, found "x")"},
      {R"({"levels": [{"grid": [[1], [2, "z"]]}]})", "levels[0]", "grid[1][1]",
       R"(expected an integer, found "z")"},
      {R"({"levels": [{"tags": {"dark": "yes"}}]})", "levels[0]", R"(tags["dark"])",
       R"(expected an integer, found "yes")"},
      {R"({"levels": [{"name": ["a very long array that is cut short", 1, 2, 3]}]})", "levels[0]",
       "name", R"(expected a string, found ["a very long array that is cut short...)"},
      {"[]", "", "", "expected an object, found []"},
  };
  for (const BadCase& c : cases)
    ExpectRefused<LevelTable>(c.json, "levels.json", c.record, c.field, c.message);
}

TEST(JsonReader, SyntaxErrorsNameFileLineAndColumn) {
  struct SyntaxCase {
    std::string text;
    const char* position;
  };
  const SyntaxCase cases[] = {
      {"{\n  \"a\": 1,\n  }", "line 3, column 3"},
      {"{\"a\": 1 \"b\": 2}", "line 1, column 11"},
      {"", "line 1, column 1"},
      {"{\"a\": [1, 2}", "line 1, column 12"},
      // Columns count characters, not bytes: the two Chinese characters are six bytes.
      {"{\"名字\": x}", "line 1, column 8"},
      {"{\"a\": 1}\n\n  {", "line 3, column 3"},
      {"{\"a\": \"\xff\"}", "line 1, column 8"},
  };
  for (const SyntaxCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadJson<LevelTable>(c.text, "levels.json");
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      std::string what = e.what();
      EXPECT_EQ(what.rfind(std::string("levels.json: ") + c.position + ": ", 0), 0u) << what;
      // The library starts its own messages with a tag such as [json.exception.parse_error.101],
      // which must not show through.
      EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
      EXPECT_TRUE(e.record().empty());
      EXPECT_TRUE(e.field().empty());
    }
  }
}

TEST(JsonReader, NumbersReadTheSameUnderACommaDecimalLocale) {
  // Copied into a string because the pointer setlocale returns may not survive the next call.
  std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  // With a decimal comma in force, a parser bound to the locale, such as strtod, would stop at the
  // dot and read 6.3 as 6.
  auto group = ReadJson<MonsterGroup>(R"({"interval": 6.3, "count": 2e1})", "g.json");
  // Put back before the checks, as the locale belongs to the whole process and later tests share
  // it.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(group.interval, 6.3f);
  EXPECT_EQ(group.count, 20);
}

std::string Nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Builds the path suffix that goes with Nested: Indexes(2) is [0][0].
std::string Indexes(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += "[0]";
  return text;
}

TEST(JsonReader, HostileTextIsRefusedWhereItHappens) {
  struct HostileCase {
    std::string json;
    const char* record;
    std::string field;
    std::string message;
  };
  const HostileCase cases[] = {
      // Deep enough to overflow the stack of anything that walks the tree recursively; the
      // path runs to the container that passed the limit.
      {R"({"levels": [{"grid": )" + Nested(100000) + "}]}", "levels[0]", "grid" + Indexes(61),
       "line 1, column 83: nested deeper than 64 levels"},
      {"{\"levels\": [{}, {\"groups\": [{}, {\"IDs\": " + Nested(70) + "}]}]}",
       "levels[1].groups[1]", "IDs" + Indexes(59),
       "line 1, column 100: nested deeper than 64 levels"},
      {Nested(65), "", Indexes(64), "line 1, column 65: nested deeper than 64 levels"},
      {"{\"levels\": [{\"scale\": 1e999}]}", "levels[0]", "scale",
       "line 1, column 23: number out of range (beyond ±1.8e308), found 1e999"},
      {"{\"levels\": [{\"groups\": [{\"count\":\n -2E+400}]}]}", "levels[0].groups[0]", "count",
       "line 2, column 2: number out of range (beyond ±1.8e308), found -2E+400"},
      {"{\"levels\": [{\"seed\": 1" + std::string(400, '0') + "}]}", "levels[0]", "seed",
       "line 1, column 22: number out of range (beyond ±1.8e308), found "
       "1000000000000000000000000000000000000..."},
  };
  for (const HostileCase& c : cases)
    ExpectRefused<LevelTable>(c.json, "levels.json", c.record, c.field, c.message);
  // At the limit, with brackets and huge exponents inside strings only, and with a number too
  // small to hold (it reads as 0), all is well.
  nlohmann::json deepest;
  // Parsed without a record, since no type here is 64 lists deep. Depth 64 passes, where 65 was
  // refused above.
  JsonText::Parse(Nested(64), "deep.json", deepest);
  auto table = ReadJson<LevelTable>(
      R"({"levels": [{"name": "[[[[{{{{ 1e999 \" [[[", "scale": 1e-999}]})", "levels.json");
  // The escaped quote does not end the string, so the brackets after it are still text and must
  // not count as nesting.
  EXPECT_EQ(table.levels.at(0).name, "[[[[{{{{ 1e999 \" [[[");
  EXPECT_EQ(table.levels.at(0).scale, 0.0);
}

enum class Shape { Round = 0, Square = 1 };

struct Bounded {
  int count = 1;
  float seconds = 2.0f;
  std::vector<int> coins{1, 2};
  std::optional<double> weight;
  Vector3 size{1.0f, 1.0f, 1.0f};
  std::map<std::string, int> tags;
  Shape shape = Shape::Round;
  std::vector<std::vector<int>> grid;
  template <class V>
  void Fields(V& v) {
    // JsonCount limits the number of entries and JsonRange the numbers themselves. The range
    // reaches down to the components of size, the values of tags and the inner lists of grid.
    v("count", count, JsonRange{1, 500});
    v("seconds", seconds, JsonRange{0, 3600});
    v("coins", coins, JsonCount{1, 4}, JsonRange{-1, 1000});
    v("weight", weight, JsonRange{0, 1.5});
    v("size", size, JsonRange{0.01, 100});
    v("tags", tags, JsonCount{0, 2}, JsonRange{0, 9});
    v("shape", shape, JsonRange{0, 1});
    v("grid", grid, JsonCount{0, 3}, JsonRange{0, 5});
  }
};

TEST(JsonReader, StatedBoundsRefuseValuesOutsideWithTheirRange) {
  struct Case {
    const char* json;
    const char* record;
    const char* field;
    const char* message;
  };
  // Count and range are separate checks: [] fails on its count, while [1, 2000] has an allowed
  // count and fails on its second entry. A component is named like a nested field, so a zero y in
  // size gives record size and field y.
  const Case cases[] = {
      {R"({"count": 1500000000})", "", "count", "out of range [1, 500], found 1500000000"},
      {R"({"count": 0})", "", "count", "out of range [1, 500], found 0"},
      {R"({"seconds": -0.5})", "", "seconds", "out of range [0, 3600], found -0.5"},
      {R"({"coins": []})", "", "coins", "expected 1 to 4 entries, found 0"},
      {R"({"coins": [1, 2, 3, 4, 5]})", "", "coins", "expected 1 to 4 entries, found 5"},
      {R"({"coins": [1, 2000]})", "", "coins[1]", "out of range [-1, 1000], found 2000"},
      {R"({"weight": 2})", "", "weight", "out of range [0, 1.5], found 2"},
      {R"({"size": {"y": 0}})", "size", "y", "out of range [0.01, 100], found 0"},
      {R"({"tags": {"a": 1, "b": 2, "c": 3}})", "", "tags", "expected 0 to 2 entries, found 3"},
      {R"({"tags": {"a": 10}})", "", R"(tags["a"])", "out of range [0, 9], found 10"},
      {R"({"shape": 7})", "", "shape", "out of range [0, 1], found 7"},
      {R"({"grid": [[1], [2, 6]]})", "", "grid[1][1]", "out of range [0, 5], found 6"},
  };
  for (const Case& c : cases)
    ExpectRefused<Bounded>(c.json, "bounded.json", c.record, c.field, c.message);
  // A list too long is refused before it is built: a million entries cost nothing.
  std::string longList = R"({"coins": [)";
  // The first entry goes in without a comma. The check below asks for the refusal and does not
  // measure time.
  for (int i = 0; i < 1000000; ++i) longList += i ? ",1" : "1";
  EXPECT_THROW(ReadJson<Bounded>(longList + "]}", "bounded.json"), DataError);
  // At the bounds, and absent, all is well; the writer knows nothing of bounds.
  const auto ok = ReadJson<Bounded>(
      R"({"count": 500, "seconds": 3600, "coins": [-1, 1000], "weight": 0, "shape": 1})",
      "bounded.json");
  // Both ends of a range are allowed: 500 passes here, as do 3600, -1 and 1000.
  EXPECT_EQ(ok.count, 500);
  // Goes from record to text and back, so what the writer produces must pass the same bounds, with
  // coins still -1 and 1000.
  EXPECT_EQ(ReadJson<Bounded>(WriteJson(ok, 0), "again.json").coins, ok.coins);
}

}  // namespace
}  // namespace swarm
