/*
 * Checks how locale texts turn into a language code, a country code and a SystemLanguage, first
 * through the static functions of Locale and then through EnvironmentLocale. The parsing tests
 * pass their texts in directly and so do not depend on the host. The fixture tests change real
 * environment variables and the overrides in Locale, which are shared by the whole process, so the
 * fixture saves and clears the variables beforehand and puts both back afterwards. The order of
 * precedence is tested step by step within a test, so the statements there build on the variables
 * set above them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/EnvironmentLocale.h"
#include "engine/platform/Locale.h"

namespace swarm {
namespace {

// Each row goes through Parse and then LanguageOf, so the last column also tests what the tag
// carries besides the two codes. "zh_TW" and "zh-Hans-TW" both give zh and TW, yet the first is
// Traditional and the second Simplified: the script has to survive in the tag.
TEST(LocaleParse, HostLocaleTexts) {
  struct Case {
    const char* text;
    const char* language;
    const char* country;
    // Unknown here means that the text parsed but its language has no member, which is different
    // from a text that gives no tag at all.
    SystemLanguage system;
  } cases[] = {
      {"zh_CN.UTF-8", "zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh_SG", "zh", "SG", SystemLanguage::ChineseSimplified},
      {"zh", "zh", "", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", "zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh_HK.Big5HKSCS", "zh", "HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-MY", "zh", "MY", SystemLanguage::ChineseTraditional},
      {"zh-Hans-TW", "zh", "TW", SystemLanguage::ChineseSimplified},  // the script decides
      {"en_US.UTF-8", "en", "US", SystemLanguage::English},
      {"C", "en", "", SystemLanguage::English},
      {"C.UTF-8", "en", "", SystemLanguage::English},
      {"POSIX", "en", "", SystemLanguage::English},
      {"ja_JP.eucJP", "ja", "JP", SystemLanguage::Japanese},
      {"ko_KR.UTF-8", "ko", "KR", SystemLanguage::Korean},
      {"th_TH", "th", "TH", SystemLanguage::Thai},
      {"id_ID", "id", "ID", SystemLanguage::Indonesian},
      {"in_ID", "in", "ID", SystemLanguage::Indonesian},  // Java's legacy code
      {"vi_VN", "vi", "VN", SystemLanguage::Vietnamese},
      {"es_419", "es", "419", SystemLanguage::Spanish},
      {"de_DE@euro", "de", "DE", SystemLanguage::German},
      {"FR_fr", "fr", "FR", SystemLanguage::French},
      {"sr_RS@latin", "sr", "RS", SystemLanguage::SerboCroatian},
      {"ms_MY.UTF-8", "ms", "MY", SystemLanguage::Unknown},  // no member: left to the code tests
      {"km_KH", "km", "KH", SystemLanguage::Unknown},
      {"  pt_BR  ", "pt", "BR", SystemLanguage::Portuguese},
      {"12_34", "en", "", SystemLanguage::English},  // not a language: English
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LocaleTag> tag = Locale::Parse(c.text);
    // Has to be an ASSERT, because the lines below dereference the optional. It ends the whole
    // test, so later rows do not run after a failure.
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(tag->language, c.language);
    EXPECT_EQ(tag->country, c.country);
    EXPECT_EQ(Locale::LanguageOf(*tag), c.system);
  }
  // Blank texts give no tag, while "12_34" in the table gives English. The environment lookup
  // needs this difference to tell an unset variable from one with an odd value.
  EXPECT_FALSE(Locale::Parse("").has_value());
  EXPECT_FALSE(Locale::Parse("   ").has_value());
}

TEST(LocaleParse, EnvironmentOrderIsLcAllThenLcMessagesThenLang) {
  EXPECT_EQ(Locale::FromEnvironment("ja_JP", "ko_KR", "zh_CN").language, "ja");
  // A variable that is set but empty counts as unset, and so does one holding only spaces, as in
  // the case with "  " below.
  EXPECT_EQ(Locale::FromEnvironment("", "ko_KR", "zh_CN").language, "ko");
  EXPECT_EQ(Locale::FromEnvironment(nullptr, nullptr, "zh_CN").language, "zh");
  EXPECT_EQ(Locale::FromEnvironment(nullptr, "  ", "vi_VN").language, "vi");
  EXPECT_EQ(Locale::FromEnvironment(nullptr, nullptr, nullptr).language, "en");
}

TEST(LocaleParse, NamesAreTheEnumerationMembers) {
  EXPECT_STREQ(Locale::LanguageName(SystemLanguage::English), "English");
  EXPECT_STREQ(Locale::LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_STREQ(Locale::LanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_STREQ(Locale::LanguageName(SystemLanguage::Unknown), "Unknown");
  EXPECT_STREQ(Locale::LanguageName(SystemLanguage::Hindi), "Hindi");
  // Pins the number itself, so a member inserted or moved ahead of this one cannot shift it
  // unnoticed.
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
}

class EnvironmentLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "SWARM_SYSTEM_LANGUAGE"}) {
      const char* v = std::getenv(name);
      // Copies the text, since the pointer from getenv may not outlive the unsetenv on the next
      // line. nullopt records that the variable was not set, which differs from being set to an
      // empty text.
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
      unsetenv(name);
    }
  }
  void TearDown() override {
    // The overrides live in Locale rather than in the fixture, so they would carry over into later
    // tests.
    Locale::Override("");
    Locale::OverrideSystemLanguage(std::nullopt);
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(EnvironmentLocaleTest, ReadsTheProcessEnvironmentAndHonoursTheOverride) {
  EnvironmentLocale locale;
  EXPECT_EQ(locale.languageCode(), "en");
  // The object was made before this change, so the expectations below also show that the
  // environment is read at the call and not at construction.
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(locale.countryCode(), "TW");
  // LANG still holds zh_TW here; LC_ALL wins over it.
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  EXPECT_EQ(locale.languageCode(), "ko");

  Locale::Override("ms_MY");
  EXPECT_TRUE(Locale::overridden());
  EXPECT_EQ(locale.languageCode(), "ms");
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Unknown);
  // An empty text removes the override, and the answer falls back to LC_ALL, which is still ko_KR.
  Locale::Override("");
  EXPECT_FALSE(Locale::overridden());
  EXPECT_EQ(locale.languageCode(), "ko");
}

// A phone reports its system language apart from the locale's code; the desktop reads both from
// the environment, and each can be overridden on its own.
TEST_F(EnvironmentLocaleTest, TheSystemLanguageIsASecondReading) {
  EnvironmentLocale locale;
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Portuguese);  // follows the locale
  setenv("SWARM_SYSTEM_LANGUAGE", "German", 1);
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::German);
  EXPECT_EQ(locale.languageCode(), "pt");
  // Unknown is a valid answer when named outright. Were it treated as "no such member", the result
  // would be Portuguese from LANG, as it is for "Klingon" below.
  setenv("SWARM_SYSTEM_LANGUAGE", "unknown", 1);
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Unknown);
  setenv("SWARM_SYSTEM_LANGUAGE", "Klingon", 1);  // no such member: the locale's language
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Portuguese);

  Locale::Override("km_KH");  // an overridden locale brings its own system language...
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Unknown);
  Locale::OverrideSystemLanguage(SystemLanguage::Thai);  // ...unless that is overridden too
  EXPECT_EQ(locale.systemLanguage(), SystemLanguage::Thai);
  EXPECT_EQ(locale.languageCode(), "km");
}

// Case is ignored but the whole name must match: "german" is found, "Germanic" is not. No match
// gives nullopt rather than Unknown, so a caller can tell a wrong name from the member called
// Unknown.
TEST(LocaleNames, NamesReadBackToTheirMembers) {
  EXPECT_EQ(Locale::LanguageNamed("ChineseTraditional"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Locale::LanguageNamed("german"), SystemLanguage::German);
  EXPECT_EQ(Locale::LanguageNamed(""), std::nullopt);
  EXPECT_EQ(Locale::LanguageNamed("Germanic"), std::nullopt);
}

}  // namespace
}  // namespace swarm
