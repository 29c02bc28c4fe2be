/*
 * Loads the interface texts and answers lookups by key. Init builds the new table aside and moves
 * it in only after the last entry has passed, then takes the column from SetInfo and raises the
 * event on which labels refresh; SetInfo::language must therefore be set before Init. GetTextByKey
 * reads through the current column. One table of key groups links numeric values to names and
 * serves KeyName, TryParseKey, AllKeys and the membership check.
 */
#include "game/persist/LanguageManager.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/NumberText.h"
#include "engine/data/TextAsset.h"
#include "engine/platform/Locale.h"
#include "game/persist/LanguageData.h"
#include "game/persist/SetInfo.h"

namespace swarm {

std::map<LanguageKey, std::vector<std::string>> LanguageManager::LanguageDic;
int LanguageManager::index = 0;
Event<> LanguageManager::OnLanguageConfigFinish;

namespace {

// A run of consecutive key values: number i of a group, from 0 to count - 1, has the value base +
// i and the name "<name>_i".
struct KeyGroup {
  const char* name;
  int base;
  int count;
};

// In declaration order of LanguageKey; 技能描述 shares the values of 技能名字, which is named
// first.
const KeyGroup kGroups[] = {
    {"主页", 0, 32},    {"游戏界面", 100, 43}, {"技能名字", 200, 30}, {"技能描述", 200, 30},
    {"技能名", 300, 9}, {"皮肤", 400, 7},      {"任务", 500, 2},      {"图鉴", 600, 1},
    {"排行", 700, 1},   {"抽奖", 800, 3},      {"商店", 900, 5},      {"技能抽取", 1000, 4},
};
constexpr int kEnd = 1004;
constexpr int kFirstChapter = 22;
constexpr int kLastChapter = 31;

// Keys already reported missing, so a label refreshed every time shows one warning only.
std::set<int>& ReportedMissing() {
  static std::set<int> reported;
  return reported;
}

// Values in the gaps between groups are no members: 31 is one, 32 to 99 are not, and 100 is again.
bool IsMember(int value) {
  if (value == kEnd) return true;
  for (const KeyGroup& g : kGroups)
    if (value >= g.base && value < g.base + g.count) return true;
  return false;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be negative
  // for non-ASCII bytes, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void LanguageManager::Init(const TextAsset& asset) {
  Init(asset.text, asset.name.empty() ? "languageData (not set)" : asset.name + ".json");
}

void LanguageManager::Init(const std::string& text, const std::string& fileName) {
  const LanguageData data = ReadJson<LanguageData>(text, fileName);
  std::map<LanguageKey, std::vector<std::string>> table;
  // Remembers where each key first stood, so the error for a repeated key can point to both
  // entries.
  std::map<LanguageKey, std::size_t> firstAt;
  for (std::size_t i = 0; i < data.Speech.size(); ++i) {
    const Speech& entry = data.Speech[i];
    const std::string record = "Speech[" + std::to_string(i) + "]";
    const auto [it, added] = firstAt.emplace(entry.key, i);
    if (!added) {
      throw DataError(fileName, record, "key",
                      "key " + KeyName(entry.key) + " (" +
                          std::to_string(static_cast<int>(entry.key)) +
                          ") occurs twice; first at Speech[" + std::to_string(it->second) + "]");
    }
    if (!IsMember(static_cast<int>(entry.key))) {
      Debug::LogWarning(fileName + ": " + record +
                        ".key: " + std::to_string(static_cast<int>(entry.key)) +
                        " is not a LanguageKey; the entry is kept but nothing asks for it");
    }
    table.emplace(entry.key, entry.value);
  }
  LanguageDic = std::move(table);
  // The new table may lack other texts than the old one did, so keys already reported may be
  // reported once more.
  ReportedMissing().clear();
  index = SetInfo::language;
  OnLanguageChanged(index);
}

std::string LanguageManager::GetTextByKey(LanguageKey key) {
  const auto it = LanguageDic.find(key);
  if (it == LanguageDic.end() || it->second.empty()) {
    const std::string name = KeyName(key);
    if (ReportedMissing().insert(static_cast<int>(key)).second) {
      Debug::LogWarning("LanguageManager: the language table has no text for " + name + " (" +
                        std::to_string(static_cast<int>(key)) + "); showing the key's name");
    }
    return name;
  }
  const std::vector<std::string>& texts = it->second;
  // OnLanguageChanged stores its id unchecked, so the range is tested here. The sign test must
  // come before the cast, which would turn -1 into a huge size.
  if (index >= 0 && static_cast<std::size_t>(index) < texts.size() &&
      !texts[static_cast<std::size_t>(index)].empty()) {
    return texts[static_cast<std::size_t>(index)];
  }
  // There is a first text, since an entry without texts returned above, though that text may
  // itself be an empty string.
  return texts.front();
}

void LanguageManager::OnLanguageChanged(int id) {
  index = id;
  OnLanguageConfigFinish.Invoke();
}

int LanguageManager::ChooseLanguage(SystemLanguage systemLanguage, const std::string& localeCode) {
  switch (systemLanguage) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
      return 1;
    case SystemLanguage::ChineseTraditional:
      return 2;
    case SystemLanguage::Japanese:
      return 3;
    case SystemLanguage::Korean:
      return 4;
    case SystemLanguage::Thai:
      return 5;
    case SystemLanguage::Indonesian:
      return 7;
    case SystemLanguage::Vietnamese:
      return 9;
    case SystemLanguage::Spanish:
      return 10;
    case SystemLanguage::German:
      return 11;
    case SystemLanguage::French:
      return 12;
    default:
      break;
  }
  // Malay and Khmer have no system language of their own; only the locale code tells them.
  const std::string code = localeCode.empty() ? std::string("en") : Lower(localeCode);
  if (code.find("ms") != std::string::npos) return 6;
  if (code.find("km") != std::string::npos) return 8;
  return 0;
}

LanguageKey LanguageManager::ChapterKey(int levelIndex) {
  // Level 7 gives 22 + 3 = 25, and level 25 gives 34, which is cut to 31. Level -1 gives 22 even
  // without the clamp, because integer division rounds towards zero.
  const int key = std::clamp(kFirstChapter + levelIndex / 2, kFirstChapter, kLastChapter);
  return static_cast<LanguageKey>(key);
}

std::string LanguageManager::KeyName(LanguageKey key) {
  const int value = static_cast<int>(key);
  if (value == kEnd) return "end";
  for (const KeyGroup& g : kGroups) {
    if (value >= g.base && value < g.base + g.count)
      return std::string(g.name) + "_" + std::to_string(value - g.base);
  }
  return "LanguageKey(" + std::to_string(value) + ")";
}

bool LanguageManager::TryParseKey(const std::string& name, LanguageKey& out) {
  if (name == "end") {
    out = LanguageKey::end;
    return true;
  }
  // Split at the last underscore, so "主页_7" becomes the group "主页" and the digits "7"; a name with
  // no underscore, or with nothing after it, is refused.
  const std::size_t cut = name.rfind('_');
  if (cut == std::string::npos || cut + 1 >= name.size()) return false;
  const std::string digits = name.substr(cut + 1);
  // ParseInt accepts a sign and white space, which a key name never has.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int number = 0;
  if (!NumberText::ParseInt(digits, number)) return false;
  const std::string group = name.substr(0, cut);
  for (const KeyGroup& g : kGroups) {
    // The digit check has ruled out a minus sign, so the upper bound is enough: 主页_31 is found,
    // 主页_32 is not.
    if (group == g.name && number < g.count) {
      out = static_cast<LanguageKey>(g.base + number);
      return true;
    }
  }
  return false;
}

const std::vector<LanguageKey>& LanguageManager::AllKeys() {
  static const std::vector<LanguageKey> keys = [] {
    // The set drops the second copy of 200 to 229, which two groups share, and hands the values
    // back in rising order.
    std::set<int> values;
    for (const KeyGroup& g : kGroups)
      for (int i = 0; i < g.count; ++i) values.insert(g.base + i);
    std::vector<LanguageKey> all;
    for (int v : values) all.push_back(static_cast<LanguageKey>(v));
    return all;
  }();
  return keys;
}

void LanguageManager::ResetStatics() {
  LanguageDic.clear();
  index = 0;
  OnLanguageConfigFinish.Clear();
  ReportedMissing().clear();
}

}  // namespace swarm
