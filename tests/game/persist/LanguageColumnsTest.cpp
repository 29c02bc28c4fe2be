/*
 * Checks that the shipped language table and skill texts hold one filled text per language column,
 * and that each translation keeps the number marks and rich-text tags of column 0, the English.
 * CheckColumns compares the marks that MarksOf extracts, reports each fault as it finds it and
 * returns the count, so one run lists all the faults. Columns asks LanguageManager how many
 * columns start-up can choose, which ties the data to the code that picks from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/data/AssetFiles.h"
#include "engine/data/Json.h"
#include "engine/platform/Locale.h"
#include "game/persist/LanguageData.h"
#include "game/persist/LanguageManager.h"
#include "game/skills/SkillLibrary.h"

namespace swarm {
namespace {

// Used in failure messages and indexed by column, so the order must follow the column numbers that
// ChooseLanguage returns.
const char* const kLanguageNames[] = {"English",
                                      "Simplified Chinese",
                                      "Traditional Chinese",
                                      "Japanese",
                                      "Korean",
                                      "Thai",
                                      "Malay",
                                      "Indonesian",
                                      "Khmer",
                                      "Vietnamese",
                                      "Spanish",
                                      "German",
                                      "French"};

// Every column start-up can choose: one past the highest it picks for any device.
int Columns() {
  int top = 0;
  // Walks the enum by number, so a language numbered after Hindi would not be tried. The code "en"
  // picks column 0 and so cannot raise the result.
  for (int l = 0; l <= static_cast<int>(SystemLanguage::Hindi); ++l)
    top = std::max(top, LanguageManager::ChooseLanguage(static_cast<SystemLanguage>(l), "en"));
  // Malay and Khmer are chosen by locale code when the system language is Unknown; they give
  // columns 6 and 8.
  for (const char* code : {"ms", "km"})
    top = std::max(top, LanguageManager::ChooseLanguage(SystemLanguage::Unknown, code));
  return top + 1;
}

// What a translation must keep of its English text: the "&" number marks in order, each with
// the "%" that follows it, and the rich-text tags (sorted: a language may need its words, and
// so its tags, in another order).
struct Marks {
  std::vector<std::string> numbers;
  std::vector<std::string> tags;
  // Plain vector comparison: the order of the numbers counts, while MarksOf has already sorted the
  // tags.
  bool operator==(const Marks& o) const { return numbers == o.numbers && tags == o.tags; }
};

Marks MarksOf(const std::string& text) {
  // Built once, since compiling a regex is slow. A space after "<" prevents a match, so "a < b >
  // c" has no tag.
  static const std::regex tag("</?(b|i|size|color)(=[^<>]*)?>", std::regex::icase);
  Marks m;
  // Scanning bytes is fine for UTF-8, because "&" and "%" cannot occur inside a multi-byte
  // character. The length test comes first, so a final "&" does not look past the end.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '&') m.numbers.push_back(i + 1 < text.size() && text[i + 1] == '%' ? "&%" : "&");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator();
       ++it) {
    std::string t = it->str();
    // Lower case makes "<B>" equal to "<b>", and colour values equal in either case. The unsigned
    // char parameter matters, as tolower is undefined for negative values.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    m.tags.push_back(t);
  }
  std::sort(m.tags.begin(), m.tags.end());
  return m;
}

std::string Show(const Marks& m) {
  std::string s = "marks [";
  for (const std::string& n : m.numbers) s += " " + n;
  s += " ] tags [";
  for (const std::string& t : m.tags) s += " " + t;
  return s + " ]";
}

// Checks one text list of `what` against its English text; returns the number of faults.
int CheckColumns(const std::string& what, const std::vector<std::string>& texts, int columns) {
  int faults = 0;
  // A wrong count is one fault, but the texts that are there are still compared: 12 texts for 13
  // columns give this fault plus any found in the 12.
  if (static_cast<int>(texts.size()) != columns) {
    ADD_FAILURE() << what << ": " << texts.size() << " texts, one per language (" << columns
                  << ") expected";
    ++faults;
  }
  // An empty list has no front, so it is compared with empty marks.
  const Marks english = texts.empty() ? Marks() : MarksOf(texts.front());
  for (int c = 0; c < static_cast<int>(texts.size()) && c < columns; ++c) {
    const std::string& text = texts[static_cast<std::size_t>(c)];
    // Keeps the index inside the 13 names if more columns are ever asked for.
    const char* language = c < 13 ? kLanguageNames[c] : "?";
    if (text.empty()) {
      ADD_FAILURE() << what << ": no " << language << " text (column " << c << ")";
      ++faults;
      // An empty text is reported once as missing, not a second time for its lost marks.
      continue;
    }
    const Marks marks = MarksOf(text);
    if (!(marks == english)) {
      ADD_FAILURE() << what << " in " << language << " (column " << c << "): \"" << text
                    << "\" has " << Show(marks) << ", English has " << Show(english);
      ++faults;
    }
  }
  return faults;
}

TEST(LanguageColumns, MarksAreTheNumberMarksAndTheTags) {
  // Any "&" counts as a number mark, even in ordinary prose, which is why "Rock & roll" differs
  // from "Rock and roll".
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Restores &% of life", "恢复&%生命", true},  // the mark may move
      {"One more bounce&", "弹射次数+1&", true},
      {"Attack +&%", "Attack +&", false},                 // the "%" went missing
      {"& of &%", "&% of &", false},                      // the order of the marks counts
      {"<color=red>&</color>", "&", false},               // a tag went missing
      {"<b>a</b> <i>b</i>", "<i>b</i> <B>a</B>", true},   // tags in another order
      {"<size=30>x</size>", "<size=20>x</size>", false},  // a tag's value counts
      {"Rock & roll", "Rock and roll", false},
      {"a < b > c", "a b c", true},  // no tag at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(MarksOf(c.a) == MarksOf(c.b), c.same) << c.a << " | " << c.b;
}

TEST(LanguageColumns, EveryLanguageTextIsFilledWithTheMarksOfTheEnglish) {
  const int columns = Columns();
  // Fixed here so that a change in the language choice is noticed even if the data follows it.
  ASSERT_EQ(columns, 13);
  const TextAsset asset = AssetFiles::Load("data/language.json");
  const LanguageData data = ReadJson<LanguageData>(asset.text, asset.name);
  int faults = 0;
  for (LanguageKey key : LanguageManager::AllKeys()) {
    const std::string name = LanguageManager::KeyName(key);
    const auto it = std::find_if(data.Speech.begin(), data.Speech.end(),
                                 [key](const Speech& s) { return s.key == key; });
    if (it == data.Speech.end()) {
      ADD_FAILURE() << name << ": no entry";
      ++faults;
      // There is no entry to read, so the loop goes on to the next key.
      continue;
    }
    faults += CheckColumns(name, it->value, columns);
  }
  EXPECT_EQ(faults, 0);
}

TEST(LanguageColumns, EverySkillTextIsFilledWithTheMarksOfTheEnglish) {
  const int columns = Columns();
  const TextAsset asset = AssetFiles::Load("data/skill_texts.json");
  const SkillLibrary library = ReadJson<SkillLibrary>(asset.text, asset.name);
  // A library that loads empty or cut short would otherwise pass with nothing checked.
  ASSERT_GE(library.skillDatas.size(), 20u);
  int faults = 0;
  for (std::size_t i = 0; i < library.skillDatas.size(); ++i) {
    const SkillData& row = library.skillDatas[i];
    const std::string name = "skillDatas[" + std::to_string(i) + "]";
    faults += CheckColumns(name + ".describe", row.describe, columns);
    faults += CheckColumns(name + ".describe2", row.describe2, columns);
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace swarm
