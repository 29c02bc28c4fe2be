/*
 * Checks the skill tables from JSON text to the records the game looks up. ReadJson alone fills
 * records and their defaults, while SkillMessage::Init also checks ids, list lengths and
 * references between records before it replaces the static tables. The tests feed it the shipped
 * texts or small generated ones, and then inspect lookups, combination rules, round trips and the
 * error for each malformed input. The table generator is tested at the end by writing a file and
 * reading it back. The tables are static state shared by the whole process, so the fixture resets
 * them around each of its tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "game/skills/MagicSkill2.h"
#include "game/skills/SkillLibrary.h"
#include "game/skills/SkillMessage.h"
#include "tests/game/skills/SkillTables.h"

namespace swarm {
namespace {

using test::ShippedCatalogue;
using test::ShippedTexts;

class SkillTables : public ::testing::Test {
 protected:
  // Reset on both sides, so a test sees neither tables left by code outside this fixture nor
  // leaves its own behind.
  void SetUp() override { SkillMessage::ResetStatics(); }
  void TearDown() override { SkillMessage::ResetStatics(); }

  static void LoadShipped() {
    // The text table comes first and the catalogue second, each followed by the name that a
    // DataError reports as its file.
    SkillMessage::Init(ShippedTexts(), "skill_texts.json", ShippedCatalogue(), "skills.json");
  }
};

TEST_F(SkillTables, ShippedTablesLoadWithEveryRequiredRecord) {
  LoadShipped();
  ASSERT_GE(SkillMessage::skillDatas().size(), 20u);
  for (int id : SkillMessage::RequiredIDs()) {
    const SkillMsg2* r = SkillMessage::GetMagicBuyID(id);
    ASSERT_NE(r, nullptr) << id;
    EXPECT_EQ(r->SkillID, id);
    EXPECT_FALSE(r->IconName().empty()) << id;
    EXPECT_FALSE(r->tempName.empty()) << id;
  }
  // An id outside the table gives null, not an exception, so callers must check the result.
  EXPECT_EQ(SkillMessage::GetMagicBuyID(99), nullptr);
  // The table's own object, the same on every call.
  EXPECT_EQ(SkillMessage::GetMagicBuyID(101), SkillMessage::GetMagicBuyID(101));
  // The shared handle owns the same object that the raw lookup returns, so a change made through
  // one is seen through the other.
  EXPECT_EQ(SkillMessage::GetShared(101).get(), SkillMessage::GetMagicBuyID(101));
}

TEST_F(SkillTables, MissingKeysKeepTheRecordDefaults) {
  // A catalogue holding only id 7 is accepted here because ReadJson does not ask for the required
  // ids; that check belongs to Init.
  const MagicSkill2 t = ReadJson<MagicSkill2>(R"({"skillData": [{"SkillID": 7}]})", "t.json");
  ASSERT_EQ(t.skillData.size(), 1u);
  const SkillMsg2& r = t.skillData[0];
  // This default decides how long the level lists must be: a record that gives no maxLevel needs
  // six entries in each list it has.
  EXPECT_EQ(r.maxLevel, 6);
  EXPECT_EQ(r.tempName, "");
  EXPECT_EQ(r.level, 0);
  // An absent key stays distinguishable from an empty value, which lets the writer leave it out
  // again.
  EXPECT_FALSE(r.iconName.has_value());
  EXPECT_FALSE(r.prefabName.has_value());
  EXPECT_FALSE(r.cooltimer.has_value());
  EXPECT_FALSE(r.combines.has_value());
  EXPECT_EQ(static_cast<int>(r.skilltype), 0);

  const SkillLibrary lib = ReadJson<SkillLibrary>(R"({"skillDatas": [{"type": 3}]})", "t.json");
  ASSERT_EQ(lib.skillDatas.size(), 1u);
  EXPECT_EQ(lib.skillDatas[0].type, Skilltype::Swords_Size);
  EXPECT_TRUE(lib.skillDatas[0].describe.empty());
  // Unlike the catalogue's optional prefabName, the one in a text row is a plain string, so
  // absence reads as empty.
  EXPECT_EQ(lib.skillDatas[0].prefabName, "");
  EXPECT_FALSE(lib.skillDatas[0].curryPowers.has_value());
}

TEST_F(SkillTables, EnumerationsReadByTheirNumbers) {
  const MagicSkill2 t = ReadJson<MagicSkill2>(
      R"({"skillData": [{"SkillID": 1, "skilltype": 306, "shotType": 2, "angelType": 4,
          "existType": 2, "targetRange": 1, "buff": 13, "targetPos": {"x": 1, "z": 3}}]})",
      "t.json");
  const SkillMsg2& r = t.skillData[0];
  EXPECT_EQ(r.skilltype, Skilltype::Buff);
  EXPECT_EQ(r.shotType, ShotType::targetPoint);
  EXPECT_EQ(r.angelType, AngelType::target);
  EXPECT_EQ(r.existType, ExistType::always);
  EXPECT_EQ(r.targetRange, TargetRange::AllSkill);
  EXPECT_EQ(r.buff, Buff::狂暴);
  // The JSON gives only x and z; the missing y reads as 0.
  EXPECT_EQ(r.targetPos, Vector3(1.0f, 0.0f, 3.0f));
}

TEST_F(SkillTables, CloneCopiesFieldsAndSharesTheLists) {
  LoadShipped();
  SkillMsg2* table = SkillMessage::GetMagicBuyID(105);
  SkillMsg2 copy = table->Clone();
  EXPECT_EQ(copy.SkillID, 105);
  EXPECT_EQ(copy.tempName, table->tempName);
  // Clone is shallow for lists: both records refer to the same storage.
  EXPECT_TRUE(copy.AttackRange.SameList(table->AttackRange));
  EXPECT_TRUE(copy.combines.SameList(table->combines));
  // Adding 0.5 through the copy also changes the table's entry. Code that needs its own numbers
  // must copy the list as well.
  copy.AttackRange[0] += 0.5f;
  EXPECT_EQ(table->AttackRange[0], copy.AttackRange[0]);
  // Plain fields belong to each record, so a clone can gain levels while the table's record stays
  // at 0.
  copy.level = 3;
  EXPECT_EQ(table->level, 0);
}

// Records 100 .. 123 and 200 (but `skip`) with the given extra text inserted into record `at`.
std::string CatalogueWith(int at, const std::string& extra, int skip = 0) {
  // A record's index follows the order of RequiredIDs, which the expected record names rely on: id
  // 103 is skillData[3] and id 116 is skillData[16]. Passing 0 for at or skip matches no id, so
  // nothing is inserted or left out.
  std::ostringstream out;
  out << R"({"skillData": [)";
  bool first = true;
  for (int id : SkillMessage::RequiredIDs()) {
    if (id == skip) continue;
    // The comma depends on what has been written, not on the id, so skipping a record, even the
    // first, still gives valid JSON.
    if (!first) out << ",";
    first = false;
    out << R"({"SkillID": )" << id;
    if (id == at) out << ", " << extra;
    out << "}";
  }
  out << "]}";
  return out.str();
}

std::string TextsWith(const std::string& rows) {
  std::ostringstream out;
  out << R"({"skillDatas": [)";
  // Types 0 to 19 fill indexes 0 to 19, so the first extra row lands at skillDatas[20]. The
  // caller's rows must begin with a comma because they directly follow these.
  for (int t = 0; t < 20; ++t) out << (t ? "," : "") << R"({"type": )" << t << "}";
  out << rows << "]}";
  return out.str();
}

struct BrokenTable {
  const char* name;
  // An empty string here or in catalogue selects the shipped table, so a case spells out only the
  // table it breaks.
  std::string texts;
  std::string catalogue;
  const char* file;
  // Path of the bad record, down to a nested one such as skillData[1].combines[0]; empty when the
  // fault concerns the file as a whole.
  const char* record;
  const char* field;
};

class MalformedSkillTable : public SkillTables,
                            public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(MalformedSkillTable, FailsNamingFileRecordAndFieldAndKeepsTheTablesInUse) {
  LoadShipped();
  // Kept as a pointer: finding the same address afterwards shows that the failed load left the old
  // record in place, not that it rebuilt an equal one.
  const SkillMsg2* before = SkillMessage::GetMagicBuyID(100);
  const std::size_t rows = SkillMessage::datas.size();
  const BrokenTable& c = GetParam();
  try {
    // The table that is not under test is the shipped one, which loads without error, so the
    // reported file can only be the broken one.
    SkillMessage::Init(c.texts.empty() ? ShippedTexts() : c.texts, "skill_texts.json",
                       c.catalogue.empty() ? ShippedCatalogue() : c.catalogue, "skills.json");
    FAIL() << "loaded a broken table";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), c.file) << e.what();
    EXPECT_EQ(e.record(), c.record) << e.what();
    EXPECT_EQ(e.field(), c.field) << e.what();
  }
  EXPECT_EQ(SkillMessage::GetMagicBuyID(100), before);
  EXPECT_EQ(SkillMessage::datas.size(), rows);
}

// Limits come from the record itself or from the one it refers to. With the default maxLevel of 6,
// three cooltimer entries are too few, termLevel 7 asks more of skill 103 than it can reach, and
// combinesLevel 9 is out of range. With maxLevel 2 a single hurtCount entry is still one short.
// Ids 999 and 5 match no record. In the text table a row's type must equal its index, so type 7 at
// index 20 fails, and two rows fall short of the required twenty.
INSTANTIATE_TEST_SUITE_P(
    Tables, MalformedSkillTable,
    ::testing::Values(
        BrokenTable{"duplicate_id", "", R"({"skillData": [{"SkillID": 100}, {"SkillID": 100}]})",
                    "skills.json", "skillData[1]", "SkillID"},
        BrokenTable{"missing_required", "", CatalogueWith(0, "", 113), "skills.json", "skillData",
                    "SkillID"},
        BrokenTable{"short_level_list", "", CatalogueWith(103, R"("cooltimer": [1, 2, 3])"),
                    "skills.json", "skillData[3]", "cooltimer"},
        BrokenTable{"short_list_for_fewer_levels", "",
                    CatalogueWith(104, R"("maxLevel": 2, "hurtCount": [1])"), "skills.json",
                    "skillData[4]", "hurtCount"},
        BrokenTable{"no_levels", "", CatalogueWith(101, R"("maxLevel": 0)"), "skills.json",
                    "skillData[1]", "maxLevel"},
        BrokenTable{"wrong_type", "", CatalogueWith(102, R"("duration": [1, 1, "x", 1, 1, 1])"),
                    "skills.json", "skillData[2]", "duration[2]"},
        BrokenTable{"unknown_combined_skill", "",
                    CatalogueWith(101, R"("combines": [{"termID": 103, "termLevel": 1,
                                                        "combineId": 999}])"),
                    "skills.json", "skillData[1].combines[0]", "combineId"},
        BrokenTable{"unreachable_term_level", "",
                    CatalogueWith(101, R"("combines": [{"termID": 103, "termLevel": 7,
                                                        "combineId": 120}])"),
                    "skills.json", "skillData[1].combines[0]", "termLevel"},
        BrokenTable{"unreachable_combine_level", "", CatalogueWith(101, R"("combinesLevel": 9)"),
                    "skills.json", "skillData[1]", "combinesLevel"},
        BrokenTable{"unknown_ingredient", "", CatalogueWith(116, R"("termID": [104, 5])"),
                    "skills.json", "skillData[16]", "termID[1]"},
        BrokenTable{"catalogue_syntax", "", R"({"skillData": [)", "skills.json", "", ""},
        BrokenTable{"too_few_rows", R"({"skillDatas": [{"type": 0}, {"type": 2}]})", "",
                    "skill_texts.json", "", "skillDatas"},
        BrokenTable{"row_of_another_type", TextsWith(R"(,{"type": 7})"), "", "skill_texts.json",
                    "skillDatas[20]", "type"},
        BrokenTable{"describe_not_texts", TextsWith(R"(,{"type": 20, "describe": [1]})"), "",
                    "skill_texts.json", "skillDatas[20]", "describe[0]"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });

TEST_F(SkillTables, AnAssetTheSceneLeavesUnsetIsNamedInTheError) {
  try {
    // The catalogue is valid, so the failure can only come from the unset text asset.
    SkillMessage::Init(TextAsset{}, TextAsset{"skills", ShippedCatalogue()});
    FAIL() << "loaded without a text table";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("skillData"), std::string::npos) << e.what();
  }
}

TEST_F(SkillTables, ShippedTextRowsNameTypesZeroToNineteenInBothLanguages) {
  LoadShipped();
  const auto& rows = SkillMessage::skillDatas();
  for (int t = 0; t < 20; ++t) {
    const SkillData& row = rows[static_cast<std::size_t>(t)];
    EXPECT_EQ(static_cast<int>(row.type), t);
    // Fatal, because the loop below indexes entries 0 and 1, English and Chinese.
    ASSERT_GE(row.describe.size(), 2u) << t;
    for (int lang = 0; lang < 2; ++lang) {
      const std::string& text = row.describe[static_cast<std::size_t>(lang)];
      const std::size_t mark = text.find('&');
      // Type 17 is shown whole; every other text carries the number mark after its name.
      if (t == 17) {
        EXPECT_EQ(mark, std::string::npos) << t;
      } else {
        // This has to stop the test before the next check: npos is the largest size_t, so a
        // missing mark would pass as greater than 0.
        ASSERT_NE(mark, std::string::npos) << t << " " << text;
        EXPECT_GT(mark, 0u) << t << " " << text;
      }
    }
  }
  // Everything before the mark is the name, so the text up to the first & must be exactly this.
  EXPECT_EQ(rows[3].describe[0].substr(0, rows[3].describe[0].find('&')), "Flying Swords");
  EXPECT_EQ(rows[3].describe[1].substr(0, rows[3].describe[1].find('&')), "飞剑");
  EXPECT_EQ(rows[17].describe2[0].substr(0, rows[17].describe2[0].find('&')),
            "Invincible cooldown -");
}

TEST_F(SkillTables, ShippedFiringSkillsCarryEveryListTheirReleaserReads) {
  LoadShipped();
  for (const auto& [id, r] : SkillMessage::skillMsgs) {
    // Other skill types may leave these lists out, as the buff record 111 does with cooltimer.
    if (r->skilltype != Skilltype::Skill) continue;
    const std::size_t n = static_cast<std::size_t>(r->maxLevel);
    // One entry per level is the minimum; longer lists are accepted. The two lists checked after
    // this loop hold integers and so cannot share its pointer type.
    for (const auto* list : {&r->cooltimer, &r->duration, &r->AttackRange, &r->moveSpeed})
      EXPECT_GE(list->size(), n) << id;
    EXPECT_GE(r->bulletsSize.size(), n) << id;
    EXPECT_GE(r->hurtCount.size(), n) << id;
    // Zero is rejected at each level, not just the first.
    for (std::size_t l = 0; l < n; ++l) EXPECT_GT(r->cooltimer[l], 0.0f) << id;
    // Everything that spawns projectiles names its template.
    bool spawns = false;
    // One level with a positive count is enough: counts of 0, 0, 1 would already require a prefab
    // name.
    for (int count : r->bulletsSize) spawns = spawns || count > 0;
    if (spawns) {
      EXPECT_TRUE(r->prefabName.has_value() && !r->prefabName->empty()) << id;
    }
  }
  const SkillMsg2* meditation = SkillMessage::GetMagicBuyID(123);
  // Guards the fixed indexes read below; index 4 is the fifth entry.
  ASSERT_GE(meditation->HurtPercent.size(), 6u);
  EXPECT_FLOAT_EQ(meditation->HurtPercent[0], 0.01f);
  EXPECT_FLOAT_EQ(meditation->HurtPercent[4], 0.03f);
  EXPECT_EQ(SkillMessage::GetMagicBuyID(108)->targetID, 105);
  EXPECT_EQ(SkillMessage::GetMagicBuyID(200)->skilltype, Skilltype::Buff);
}

// Every combined skill 116..121 has two ingredients, each with a rule naming the other and the
// combined skill, at levels the ingredients can reach; whichever ingredient the player takes
// last, its rule fires.
TEST_F(SkillTables, EveryCombinedSkillIsReachableFromEitherIngredient) {
  LoadShipped();
  for (int combined = 116; combined <= 121; ++combined) {
    const SkillMsg2* c = SkillMessage::GetMagicBuyID(combined);
    ASSERT_EQ(c->termID.size(), 2u) << combined;
    // Each pass swaps the roles. For ingredients A and B, side 0 looks in A for a rule that names
    // B, and side 1 looks in B for a rule that names A.
    for (int side = 0; side < 2; ++side) {
      const SkillMsg2* a = SkillMessage::GetMagicBuyID(c->termID[side]);
      const SkillMsg2* b = SkillMessage::GetMagicBuyID(c->termID[1 - side]);
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      // Below 1 or above maxLevel, the level at which this ingredient combines could not be met by
      // levelling it.
      EXPECT_GE(a->combinesLevel, 1) << a->SkillID;
      EXPECT_LE(a->combinesLevel, a->maxLevel) << a->SkillID;
      bool found = false;
      for (const CombineData& rule : a->combines) {
        // An ingredient may carry rules for several combined skills, so those for other results
        // are passed over, not counted as errors.
        if (rule.combineId != combined) continue;
        found = true;
        EXPECT_EQ(rule.termID, b->SkillID) << a->SkillID;
        EXPECT_LE(rule.termLevel, b->maxLevel) << a->SkillID;
        // The level the rule asks of the other ingredient is the one the recommendation works
        // towards.
        EXPECT_EQ(rule.termLevel, b->combinesLevel) << a->SkillID;
      }
      // The checks inside the loop run only on a matching rule, so without this one an ingredient
      // lacking the rule would pass unnoticed.
      EXPECT_TRUE(found) << a->SkillID << " has no rule for " << combined;
      // Ingredients never stop gaining levels: the buff-like skills that stay at level 0 are
      // not ingredients.
      EXPECT_NE(a->SkillID, 113);
      EXPECT_NE(a->SkillID, 114);
      EXPECT_NE(a->SkillID, 200);
    }
  }
}

TEST_F(SkillTables, CatalogueWritesAndReadsBackWithAbsentListsLeftOut) {
  const MagicSkill2 table = ReadJson<MagicSkill2>(ShippedCatalogue(), "skills.json");
  const std::string text = WriteJson(table);
  const MagicSkill2 back = ReadJson<MagicSkill2>(text, "again.json");
  ASSERT_EQ(back.skillData.size(), table.skillData.size());
  for (std::size_t i = 0; i < table.skillData.size(); ++i) {
    const SkillMsg2& a = table.skillData[i];
    const SkillMsg2& b = back.skillData[i];
    // Comparing the written text covers every field the writer emits, but a field it dropped both
    // times would go unseen. The presence and size checks that follow look at the records
    // directly.
    EXPECT_EQ(WriteJson(a), WriteJson(b));
    EXPECT_EQ(a.cooltimer.has_value(), b.cooltimer.has_value()) << a.SkillID;
    EXPECT_EQ(a.combines.size(), b.combines.size()) << a.SkillID;
    // Records read separately must not share list storage. The has_value condition leaves out
    // absent lists, which have no storage to tell apart.
    EXPECT_FALSE(b.cooltimer.SameList(a.cooltimer) && a.cooltimer.has_value());
  }
  // A buff record without projectiles writes no list keys at all.
  const std::string buff =
      WriteJson(*std::find_if(table.skillData.begin(), table.skillData.end(),
                              [](const SkillMsg2& r) { return r.SkillID == 111; }),
                -1);
  EXPECT_EQ(buff.find("cooltimer"), std::string::npos) << buff;
  // The match has no space after the colon, so it depends on the compact form requested with -1
  // above.
  EXPECT_NE(buff.find(R"("tempName":"Move_Speed")"), std::string::npos) << buff;
}

TEST_F(SkillTables, GeneratorWritesTheRowsItBuildsAndTheyReadBack) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("swarm-skillgen-" + std::to_string(::getpid()));
  // Clears leftovers, and means that CreatSkill has to create both folder levels itself.
  fs::remove_all(folder);
  // The call does two things checked below: it fills SkillMessage::datas and returns the path of
  // the file it wrote.
  const std::string path = SkillMessage::CreatSkill((folder / "data").string());
  EXPECT_EQ(path, (folder / "data" / "SkillData.txt").string());
  // One row for each number from 0 to 307, so a row's index is also its type. The tables need not
  // be loaded first.
  ASSERT_EQ(SkillMessage::datas.size(), 308u);

  // Binary mode hands the bytes to the reader without newline translation.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const SkillLibrary back = ReadJson<SkillLibrary>(text.str(), "SkillData.txt");
  ASSERT_EQ(back.skillDatas.size(), 308u);
  for (std::size_t i = 0; i < 308; ++i) {
    const SkillData& made = SkillMessage::datas[i];
    const SkillData& read = back.skillDatas[i];
    EXPECT_EQ(made.level, 1);
    // The generator sets level 1 in memory, but the key is not written, so reading falls back to
    // the default of 0.
    EXPECT_EQ(read.level, 0) << "the level is not part of the written table";
    EXPECT_EQ(static_cast<int>(read.type), static_cast<int>(i));
    EXPECT_EQ(read.iconName, made.iconName);
    EXPECT_EQ(read.initialPower, made.initialPower);
    EXPECT_EQ(read.curryPower, made.curryPower);
  }
  EXPECT_EQ(back.skillDatas[2].initialPower, 1.0f);
  EXPECT_EQ(back.skillDatas[3].curryPower, 0.1f);
  EXPECT_EQ(*back.skillDatas[0].iconName, "Attack");
  // Number 20 has no named member, so its icon name is the number as text, while named types such
  // as 0 and 100 use the member's name.
  EXPECT_EQ(*back.skillDatas[20].iconName, "20");
  EXPECT_EQ(*back.skillDatas[100].iconName, "缚妖索");
  EXPECT_EQ(*back.skillDatas[305].iconName, "Skill");
  EXPECT_EQ(*back.skillDatas[307].iconName, "Item");
  fs::remove_all(folder);
}

TEST_F(SkillTables, GeneratorFailureNamesTheFile) {
  namespace fs = std::filesystem;
  const fs::path blocker =
      fs::temp_directory_path() / ("swarm-skillgen-file-" + std::to_string(::getpid()));
  // A regular file stands where the folder should be, so nothing can be created beneath it. The
  // temporary stream closes here, before the generator runs.
  std::ofstream(blocker) << "not a folder";
  try {
    SkillMessage::CreatSkill(blocker.string());
    FAIL() << "wrote into a file";
  } catch (const DataError& e) {
    // The error carries the full path of the file that was to be written, not just the folder
    // passed in.
    EXPECT_EQ(e.file(), (blocker / "SkillData.txt").string());
  }
  fs::remove(blocker);
}

// Needs no fixture, because the names come from the enumeration and not from the loaded tables.
TEST(SkilltypeNames, MembersByValueAndNumbersElsewhere) {
  EXPECT_EQ(SkillMessage::TypeName(19), "WindSize");
  EXPECT_EQ(SkillMessage::TypeName(112), "龙牙弓");
  // Number 113 directly follows a named member but has no name itself, so the gaps inside the
  // numbering also give decimal text.
  EXPECT_EQ(SkillMessage::TypeName(113), "113");
  EXPECT_EQ(SkillMessage::TypeName(210), "乾坤袋");
  EXPECT_EQ(SkillMessage::TypeName(304), "OFFLINE");
  // This is one past the last generated row, 307.
  EXPECT_EQ(SkillMessage::TypeName(308), "end");
  EXPECT_EQ(static_cast<int>(Skilltype::玄冥石), 204);
}

}  // namespace
}  // namespace swarm
