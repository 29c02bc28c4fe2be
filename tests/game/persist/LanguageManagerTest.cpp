/*
 * Loads the shipped language table and small inline ones into LanguageManager and checks lookups,
 * fallbacks, column choice, key names, warnings and load errors. The table and the current column
 * are static: Init fills the table and takes the column from SetInfo::language, and
 * OnLanguageChanged moves to another column without loading again. A test that wants a certain
 * column from the start must therefore set SetInfo::language before Init. The tests count on a
 * fresh start from the fixture, and one looks up a key before any table is loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/platform/Locale.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "tests/game/persist/PersistFixture.h"

namespace swarm {
namespace {

using LanguageManagerTest = test::PersistFixture;

// The shipped table also names each entry, for the people who edit it.
struct NamedEntry {
  int key = -1;
  std::string name;
  template <class V>
  void Fields(V& v) {
    // Each call pairs a JSON field name with the member it fills. The shipped entries also hold
    // "value", which is left out here, so the reader has to pass over fields it is not told about.
    v("key", key);
    v("name", name);
  }
};
struct NamedTable {
  std::vector<NamedEntry> Speech;
  template <class V>
  void Fields(V& v) {
    v("Speech", Speech);
  }
};

// The rows differ in length on purpose: key 0 has three columns, key 1 has an empty second text
// and key 104 has just two, so each way of falling back can be reached.
const char* const kSmallTable = R"({"Speech": [
  {"key": 0, "value": ["Start", "开始", "開始"]},
  {"key": 1, "value": ["Coins", ""]},
  {"key": 104, "value": ["Defeated", "挑战失败"]}
]})";

TEST_F(LanguageManagerTest, ShippedTableHasEnglishAndChineseForEveryKey) {
  const TextAsset asset = AssetFiles::Load("data/language.json");
  LanguageManager::Init(asset);
  EXPECT_EQ(Warnings(), 0);
  for (LanguageKey key : LanguageManager::AllKeys()) {
    const std::string name = LanguageManager::KeyName(key);
    const auto it = LanguageManager::LanguageDic.find(key);
    // Must be fatal, since the iterator is dereferenced right after it.
    ASSERT_NE(it, LanguageManager::LanguageDic.end()) << name;
    ASSERT_GE(it->second.size(), 2u) << name;
    EXPECT_FALSE(it->second[0].empty()) << name;
    EXPECT_FALSE(it->second[1].empty()) << name;
    // Equal texts are taken as a sign that the English was copied and not translated.
    EXPECT_NE(it->second[0], it->second[1]) << name << " is not translated";
  }
  // The loop found each key in the table, so equal sizes mean there is nothing else in it.
  EXPECT_EQ(LanguageManager::LanguageDic.size(), LanguageManager::AllKeys().size())
      << "no entry for a value that is not a key";

  // Each entry's name matches its number, so an entry typed under the wrong number shows.
  const NamedTable named = ReadJson<NamedTable>(asset.text, asset.name);
  for (const NamedEntry& e : named.Speech) {
    EXPECT_EQ(e.name, LanguageManager::KeyName(static_cast<LanguageKey>(e.key))) << e.key;
  }
}

TEST_F(LanguageManagerTest, ShippedTableInItsColumns) {
  const TextAsset asset = AssetFiles::Load("data/language.json");
  SetInfo::language = 1;
  LanguageManager::Init(asset);
  // Entry 4 of this group is number 104 in the table; the group starts at 100.
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::游戏界面_4), "挑战失败");
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_24), "白骨荒漠");
  LanguageManager::OnLanguageChanged(12);
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::游戏界面_4), "Défaite");
  LanguageManager::OnLanguageChanged(8);
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::技能名_6), "កាក់");
}

TEST_F(LanguageManagerTest, TextFallsBackToColumnZero) {
  // Columns 10 and -1 do not exist and the second text of key 1 is empty; all three show the text
  // of column 0 instead of nothing.
  LanguageManager::Init(kSmallTable, "small.json");
  const struct {
    int column;
    LanguageKey key;
    const char* text;
  } cases[] = {
      {0, LanguageKey::主页_0, "Start"},        {1, LanguageKey::主页_0, "开始"},
      {2, LanguageKey::主页_0, "開始"},         {10, LanguageKey::主页_0, "Start"},
      {-1, LanguageKey::主页_0, "Start"},       {1, LanguageKey::主页_1, "Coins"},
      {1, LanguageKey::游戏界面_4, "挑战失败"},
  };
  for (const auto& c : cases) {
    LanguageManager::OnLanguageChanged(c.column);
    EXPECT_EQ(LanguageManager::GetTextByKey(c.key), c.text)
        << LanguageManager::KeyName(c.key) << " in column " << c.column;
  }
}

TEST_F(LanguageManagerTest, InitTakesTheColumnFromSetInfoAndAnnouncesIt) {
  std::vector<int> announced;
  // The handler records the index as it stands during the call, so the column must already be
  // switched when listeners are told: first 2 from Init, then 1.
  LanguageManager::OnLanguageConfigFinish += [&] { announced.push_back(LanguageManager::index); };
  SetInfo::language = 2;
  LanguageManager::Init(kSmallTable, "small.json");
  EXPECT_EQ(LanguageManager::index, 2);
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_0), "開始");
  LanguageManager::OnLanguageChanged(1);
  EXPECT_EQ(announced, (std::vector<int>{2, 1}));
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_0), "开始");
}

TEST_F(LanguageManagerTest, MissingKeyShowsItsNameWithOneWarning) {
  EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_5), "主页_5") << "before loading";
  LanguageManager::Init(R"({"Speech": [{"key": 3, "value": []}]})", "small.json");
  // Each key is asked for three times but may warn just once, or a label redrawn often would flood
  // the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_7), "主页_7");
    EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_3), "主页_3")
        << "an entry without texts";
    // The first group of keys ends at 31, so 32 has no name of its own and is shown as a number.
    EXPECT_EQ(LanguageManager::GetTextByKey(static_cast<LanguageKey>(32)), "LanguageKey(32)");
  }
  EXPECT_EQ(LinesWith({"主页_7", "no text"}), 1);
  EXPECT_EQ(LinesWith({"主页_3", "no text"}), 1);
  EXPECT_EQ(LinesWith({"LanguageKey(32)"}), 1);
}

TEST_F(LanguageManagerTest, BadTableFailsLoudlyAndKeepsTheTableInUse) {
  LanguageManager::Init(kSmallTable, "small.json");
  // Each row gives a bad table and the place the error must point to. An empty `says` accepts any
  // message, because find of an empty string returns 0. The last text is cut off in the middle, so
  // there is no record or field to name.
  const struct {
    const char* text;
    const char* record;
    const char* field;
    const char* says;
  } cases[] = {
      {R"({"Speech": [{"key": 5, "value": ["a"]}, {"key": 5, "value": ["b"]}]})", "Speech[1]",
       "key", "主页_5 (5) occurs twice; first at Speech[0]"},
      {R"({"Speech": [{"key": "five", "value": ["a"]}]})", "Speech[0]", "key", ""},
      {R"({"Speech": [{"key": 1, "value": "a"}]})", "Speech[0]", "value", ""},
      {R"({"Speech": [)", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      LanguageManager::Init(c.text, "language.json");
      // Reached only if Init did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "language.json");
      EXPECT_EQ(e.record(), c.record);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_NE(e.message().find(c.says), std::string::npos) << e.what();
    }
    // The failed load must leave the earlier table whole. Filling it in place and stopping halfway
    // would lose this text.
    EXPECT_EQ(LanguageManager::GetTextByKey(LanguageKey::主页_0), "Start");
  }
}

TEST_F(LanguageManagerTest, EntryForAValueThatIsNoKeyIsKeptWithAWarning) {
  LanguageManager::Init(R"({"Speech": [{"key": 32, "value": ["x"]}]})", "small.json");
  EXPECT_EQ(LinesWith({"small.json", "Speech[0].key", "32"}), 1);
  EXPECT_EQ(LanguageManager::GetTextByKey(static_cast<LanguageKey>(32)), "x");
}

TEST_F(LanguageManagerTest, ColumnFromSystemLanguageAndLocaleCode) {
  // A system language with a column of its own wins over the code: German with "ms" gives 11.
  // Otherwise the code is searched without regard to case. "kms" contains both "ms" and "km" and
  // gives 6, so Malay is tried before Khmer.
  const struct {
    SystemLanguage system;
    const char* code;
    int column;
  } cases[] = {
      {SystemLanguage::Chinese, "zh", 1},
      {SystemLanguage::ChineseSimplified, "zh", 1},
      {SystemLanguage::ChineseTraditional, "zh", 2},
      {SystemLanguage::Japanese, "ja", 3},
      {SystemLanguage::Korean, "ko", 4},
      {SystemLanguage::Thai, "th", 5},
      {SystemLanguage::Unknown, "ms", 6},
      {SystemLanguage::Indonesian, "in", 7},
      {SystemLanguage::Unknown, "km", 8},
      {SystemLanguage::Vietnamese, "vi", 9},
      {SystemLanguage::Spanish, "es", 10},
      {SystemLanguage::German, "ms", 11},
      {SystemLanguage::French, "fr", 12},
      {SystemLanguage::Unknown, "fr", 0},
      {SystemLanguage::Unknown, "pt", 0},
      {SystemLanguage::English, "en", 0},
      {SystemLanguage::Unknown, "MS", 6},
      {SystemLanguage::Unknown, "", 0},
      {SystemLanguage::Portuguese, "kms", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageManager::ChooseLanguage(c.system, c.code), c.column)
        << "system language " << static_cast<int>(c.system) << " / \"" << c.code << "\"";
  }
}

TEST_F(LanguageManagerTest, ChapterNamesCoverTwoLevelsEachAndStopAtTheLast) {
  // The chapter is level / 2, held within 0 to 9: level 5 gives 2, level 19 gives 9, level 20
  // would give 10 and stays at 9, and negative levels give 0.
  const std::pair<int, LanguageKey> cases[] = {
      {0, LanguageKey::主页_22},   {1, LanguageKey::主页_22},  {2, LanguageKey::主页_23},
      {5, LanguageKey::主页_24},   {19, LanguageKey::主页_31}, {20, LanguageKey::主页_31},
      {400, LanguageKey::主页_31}, {-1, LanguageKey::主页_22}, {-7, LanguageKey::主页_22},
  };
  for (const auto& [level, key] : cases) {
    // Names are compared instead of keys so that a failure prints something readable.
    EXPECT_EQ(LanguageManager::KeyName(LanguageManager::ChapterKey(level)),
              LanguageManager::KeyName(key))
        << "level " << level;
  }
}

TEST_F(LanguageManagerTest, KeyNamesReadBackAsTheirKeys) {
  const auto& keys = LanguageManager::AllKeys();
  // One term per group of keys, 137 in all; a key added to a group has to be added here too.
  EXPECT_EQ(keys.size(), 32u + 43u + 30u + 9u + 7u + 2u + 1u + 1u + 3u + 5u + 4u);
  std::set<std::string> names;
  for (LanguageKey key : keys) {
    const std::string name = LanguageManager::KeyName(key);
    names.insert(name);
    // Starts as another key, so a parse that reports success without writing its result is caught.
    LanguageKey back = LanguageKey::end;
    ASSERT_TRUE(LanguageManager::TryParseKey(name, back)) << name;
    EXPECT_EQ(back, key) << name;
  }
  EXPECT_EQ(names.size(), keys.size());

  // Two names can share one number: both read back as the same key, and KeyName gives the second
  // spelling.
  EXPECT_EQ(LanguageManager::KeyName(LanguageKey::技能描述_3), "技能名字_3");
  LanguageKey key = LanguageKey::end;
  ASSERT_TRUE(LanguageManager::TryParseKey("技能描述_29", key));
  EXPECT_EQ(key, LanguageKey::技能名字_29);
  ASSERT_TRUE(LanguageManager::TryParseKey("end", key));
  EXPECT_EQ(key, LanguageKey::end);
  // The data files refer to keys by number, so these values must not shift when keys are added.
  EXPECT_EQ(static_cast<int>(LanguageKey::游戏界面_42), 142);
  EXPECT_EQ(static_cast<int>(LanguageKey::技能抽取_3), 1003);
  // Parsing is strict: a number past the group's end, no digits, a sign, a space or another letter
  // case is refused, though common number parsers would accept "+1" or " 1".
  for (const char* bad :
       {"主页_32", "主页_", "主页_-1", "主页_+1", "主页_ 1", "主页", "技能_1", "", "End"}) {
    EXPECT_FALSE(LanguageManager::TryParseKey(bad, key)) << bad;
  }
}

}  // namespace
}  // namespace swarm
