#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/persist/LanguageKey.h"

namespace swarm {

struct TextAsset;
enum class SystemLanguage;

// The language table: every interface text by LanguageKey, one text per language column, and the
// column in use. Loaded once at start-up. Main thread only.
//
// Columns: 0 English (and every language without a column of its own), 1 Simplified Chinese,
// 2 Traditional Chinese, 3 Japanese, 4 Korean, 5 Thai, 6 Malay, 7 Indonesian, 8 Khmer,
// 9 Vietnamese, 10 Spanish, 11 German, 12 French.
class LanguageManager {
 public:
  // Key -> texts, column 0 first.
  static std::map<LanguageKey, std::vector<std::string>> LanguageDic;
  // The column in use.
  static int index;
  // Raised when the column is (re)configured; labels refresh their text.
  static Event<> OnLanguageConfigFinish;

  // Reads the table (JSON: {"Speech": [{"key": int, "value": [texts...]}, ...]}), replaces
  // LanguageDic, then takes the column from SetInfo::language and calls OnLanguageChanged.
  // Throws DataError naming the file, entry and field for malformed text or a key that occurs
  // twice; the table in use is then kept. Messages name the asset's file ("<name>.json").
  static void Init(const TextAsset& asset);
  static void Init(const std::string& text, const std::string& fileName);

  // The text of `key` in the current column; the column-0 text when the current column is
  // outside the entry's list or empty there. A key the table lacks gives the key's name
  // ("主页_32"), with one warning per key.
  static std::string GetTextByKey(LanguageKey key);

  // Sets the column and raises OnLanguageConfigFinish.
  static void OnLanguageChanged(int id);

  // The column for the device: from the system language when it has a column, otherwise Malay
  // (6) when the locale's language code contains "ms", Khmer (8) when it contains "km", else 0.
  // The code is compared lower-cased; an empty code counts as "en".
  static int ChooseLanguage(SystemLanguage systemLanguage, const std::string& localeCode);

  // The chapter name key of level index `levelIndex`: 主页_22 for levels 0 and 1, 主页_23 for
  // 2 and 3, and so on. The chapter names end at 主页_31 (levels 18 and 19); levels beyond, and
  // negative ones, keep the nearest chapter name.
  static LanguageKey ChapterKey(int levelIndex);

  // "主页_7", "游戏界面_4", "end". A skill name and description share their values, so 203
  // reads "技能名字_3". A value that is no member reads "LanguageKey(<value>)".
  static std::string KeyName(LanguageKey key);
  // The key named `name` ("主页_7", "技能描述_3", "end"); false for any other text.
  static bool TryParseKey(const std::string& name, LanguageKey& out);
  // Every key that names a text, each value once, in value order (the end marker excluded).
  static const std::vector<LanguageKey>& AllKeys();

  // Empties the table, sets column 0 and drops every subscriber, as a new process starts (tests
  // and the headless harness).
  static void ResetStatics();

  LanguageManager() = delete;
};

}  // namespace swarm
