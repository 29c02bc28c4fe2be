/*
 * Checks that platform settings are read from JSON, that a wrong setting is refused with a message
 * naming the setting and the file, and that the file is looked up in the right place. Most tests
 * start from one valid document, change it and hand its text to Parse; the error tests then search
 * the text of the SettingsError. The lookup tests write real files into a temporary folder and
 * steer Load with environment variables held for one scope. The last tests load the configuration
 * in the assets folder and check how a value is masked for display.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/platform/PlatformSettings.h"

namespace swarm {
namespace {
using nlohmann::json;

// Builds n distinct tokens of six characters, "t" and five digits, so index 17 gives "t00017".
// They stay valid and distinct up to n = 100000; beyond that the number needs a sixth digit.
std::vector<std::string> Tokens(int n) {
  std::vector<std::string> t;
  for (int i = 0; i < n; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "t%05d", i);
    t.push_back(buf);
  }
  return t;
}

// Puts commas between the parts and none at the end. For 126 tokens that makes 126 * 6 + 125 = 881
// characters, the length the tests expect of IdsString.
std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? "," : "") + parts[i];
  return s;
}

// Holds the required settings and leaves out the optional ones, so defaults can be tested too. The
// key has 40 + 40 + 6 = 86 characters. "_about" is accepted although it is no setting, whereas the
// "typo" case below shows that a name without the underscore is refused. BannerID has capital hex
// digits to show that they pass.
json Valid() {
  return {
      {"_about", "comment"},
      {"SdkKey", std::string(40, 'A') + std::string(40, 'z') + "09-_Qx"},
      {"RewardID", "0123456789abcdef"},
      {"InterstitialID", "fedcba9876543210"},
      {"BannerID", "00112233445566AA"},
      {"IdsString", Join(Tokens(126))},
  };
}

// Gives the message of the error, or a marker text when nothing was thrown, so a check that is
// gone shows up as a failed search. An exception of another type is not caught here and fails the
// test by itself.
std::string Error(const json& doc) {
  try {
    PlatformSettings::Parse(doc.dump(), "test.json");
  } catch (const SettingsError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(PlatformSettings, AValidDocumentParses) {
  const PlatformSettings s = PlatformSettings::Parse(Valid().dump(), "test.json");
  EXPECT_EQ(s.sourcePath, "test.json");
  EXPECT_EQ(s.tokens.size(), 126u);
  EXPECT_EQ(s.tokens[17], "t00017");
  EXPECT_EQ(s.IdsString.size(), 881u);
  EXPECT_EQ(s.RewardID, "0123456789abcdef");
  EXPECT_EQ(s.appVersion, "0.0.0");
  // Compares with a default-constructed config instead of a literal, so changing the default does
  // not break the test.
  EXPECT_DOUBLE_EQ(s.adStandIn.fillRate, AdStandInConfig{}.fillRate);
  EXPECT_TRUE(s.qualityLevels.empty());
}

TEST(PlatformSettings, EachWrongSettingIsNamedInTheError) {
  using Edit = std::function<void(json&)>;
  // Swaps one token and keeps the count at 126, so the count check passes and the check on the
  // single token is the one that answers.
  const auto tokensWith = [](int index, const std::string& token) {
    auto t = Tokens(126);
    t[index] = token;
    return Join(t);
  };
  // The rows are built to pass the earlier checks and fail one. 125 tokens and a trailing comma
  // split into 126 pieces, the last empty, so the message is about token 125 and not the count.
  // The bad key is 11 + 1 + 74 = 86 characters long, so its length is right and the "+" is
  // reported. Tokens are counted from 0, characters from 1: that "+" is character 12.
  struct Case {
    const char* what;
    Edit edit;
    // A part of the expected message; the loop below searches for it, so a row may leave out the
    // ending.
    std::string message;
  } cases[] = {
      {"125 tokens", [](json& d) { d["IdsString"] = Join(Tokens(125)); },
       "PlatformSettings: IdsString: expected 126 tokens, found 125 (in test.json)"},
      {"127 tokens", [](json& d) { d["IdsString"] = Join(Tokens(127)); },
       "PlatformSettings: IdsString: expected 126 tokens, found 127"},
      {"upper case", [&](json& d) { d["IdsString"] = tokensWith(17, "ABC123"); },
       "PlatformSettings: IdsString: token 17 \"ABC123\" is not six lowercase letters or digits"},
      {"five characters", [&](json& d) { d["IdsString"] = tokensWith(0, "abc12"); },
       "token 0 \"abc12\" is not six"},
      {"space", [&](json& d) { d["IdsString"] = tokensWith(125, " bc123"); },
       "token 125 \" bc123\" is not six"},
      {"trailing comma", [](json& d) { d["IdsString"] = Join(Tokens(125)) + ","; },
       "token 125 \"\" is not six"},
      {"repeated", [&](json& d) { d["IdsString"] = tokensWith(40, "t00012"); },
       "IdsString: token 40 \"t00012\" repeats token 12"},
      {"tokens not text", [](json& d) { d["IdsString"] = json::array(); },
       "IdsString: expected a text, found an array"},
      {"no tokens", [](json& d) { d.erase("IdsString"); }, "IdsString: missing"},
      {"short key", [](json& d) { d["SdkKey"] = std::string(85, 'a'); },
       "SdkKey: expected 86 letters, digits, \"-\" or \"_\", found 85 characters"},
      {"bad key character",
       [](json& d) { d["SdkKey"] = std::string(11, 'a') + "+" + std::string(74, 'b'); },
       "SdkKey: character 12 is not a letter, digit, \"-\" or \"_\""},
      {"empty key", [](json& d) { d["SdkKey"] = ""; }, "SdkKey: expected 86"},
      {"no key", [](json& d) { d.erase("SdkKey"); }, "SdkKey: missing"},
      {"key not text", [](json& d) { d["SdkKey"] = 5; }, "SdkKey: expected a text, found a number"},
      {"short ad unit", [](json& d) { d["RewardID"] = "0123456789abcde"; },
       "RewardID: expected 16 hexadecimal digits, found 15 characters"},
      {"non-hex ad unit", [](json& d) { d["BannerID"] = "0123456789abcdeg"; },
       "BannerID: character 16 \"g\" is not a hexadecimal digit"},
      {"no ad unit", [](json& d) { d.erase("InterstitialID"); }, "InterstitialID: missing"},
      {"shared ad unit", [](json& d) { d["BannerID"] = d["RewardID"]; },
       "BannerID: same ad unit as RewardID"},
      {"typo", [](json& d) { d["RewardId"] = "x"; }, "RewardId: unknown setting"},
      {"fill above 1",
       [](json& d) {
         d["ad_stand_in"] = {{"fillRate", 1.5}};
       },
       "ad_stand_in.fillRate: expected a number from 0 to 1, found 1.5"},
      {"negative seconds",
       [](json& d) {
         d["ad_stand_in"] = {{"loadSeconds", -1}};
       },
       "ad_stand_in.loadSeconds: expected a number from 0"},
      {"fractional seed",
       [](json& d) {
         d["ad_stand_in"] = {{"seed", 1.5}};
       },
       "ad_stand_in.seed: expected a whole number, found 1.5"},
      {"section typo",
       [](json& d) {
         // Names inside a section are checked as well, and the message gives the path with the
         // section in front.
         d["review"] = {{"requestSecond", 1}};
       },
       "review.requestSecond: unknown setting"},
      {"section not object", [](json& d) { d["social"] = 3; }, "social: expected an object"},
      {"bad native type",
       [](json& d) {
         d["native_analytics_methods"] = {{"launch", {"integer"}}};
       },
       "native_analytics_methods.launch: \"integer\" is not one of int, long"},
      {"bad shadows",
       [](json& d) {
         // The outermost braces make an array with one object in it. With one pair fewer the JSON
         // library would build the object itself, and there would be no quality_levels[0] to
         // report.
         d["quality_levels"] = {{{"name", "Low"}, {"shadows", "Soft"}}};
       },
       "quality_levels[0].shadows: \"Soft\" is not one of Disable, HardOnly, All"},
      {"bad anti-aliasing",
       [](json& d) {
         d["quality_levels"] = {{{"name", "Low"}, {"antiAliasing", 3}}};
       },
       "quality_levels[0].antiAliasing: expected 0, 2, 4 or 8, found 3"},
      {"duplicate level",
       [](json& d) {
         // The second use is the one reported, hence index 1.
         d["quality_levels"] = {{{"name", "A"}}, {{"name", "A"}}};
       },
       "quality_levels[1].name: \"A\" is used twice"},
      {"nameless level", [](json& d) { d["quality_levels"] = {json::object()}; },
       "quality_levels[0].name: missing"},
      {"empty version", [](json& d) { d["app_version"] = ""; }, "app_version: must not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document for each row, so one edit cannot affect the next.
    json doc = Valid();
    c.edit(doc);
    const std::string message = Error(doc);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Checked apart from the row's text, because most rows leave the file name out.
    EXPECT_NE(message.find("(in test.json)"), std::string::npos) << message;
  }
}

TEST(PlatformSettings, BrokenJsonAndMissingFilesNameTheFile) {
  try {
    PlatformSettings::Parse("{\"SdkKey\": ", "broken.json");
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("PlatformSettings: broken.json is not valid JSON"),
              std::string::npos);
  }
  // A number past a double and a nesting past the limit are errors like any other, not aborts.
  json huge = Valid();
  // 0.5 is a placeholder, replaced in the dumped text. A double cannot hold 1e999, so the number
  // can be written only as text, not through a json value.
  huge["ad_stand_in"] = {{"fillRate", 0.5}};
  std::string text = huge.dump();
  text.replace(text.find("0.5"), 3, "1e999");
  json deep = Valid();
  // Another placeholder: this null is the only one in the document, so the search below finds it
  // and puts 100000 nested arrays in its place.
  deep["_note"] = nullptr;
  std::string deepText = deep.dump();
  deepText.replace(deepText.find("null"), 4, std::string(100000, '[') + std::string(100000, ']'));
  const std::pair<std::string, std::string> hostile[] = {
      {text, "ad_stand_in.fillRate: line 1, column"},
      {deepText, "_note"},
  };
  for (const auto& [doc, where] : hostile) {
    try {
      PlatformSettings::Parse(doc, "hostile.json");
      // Unlike FAIL, this does not leave the test, so the second text is tried even if the first
      // is accepted.
      ADD_FAILURE() << "no error";
    } catch (const SettingsError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("PlatformSettings: hostile.json is not valid JSON: " + where),
                std::string::npos)
          << what;
    }
  }
  test::TempDir dir;
  const std::string missing = dir / "nowhere/platform.json";
  try {
    PlatformSettings::LoadFile(missing);
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot read " + missing), std::string::npos) << e.what();
  }
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copies the old value before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Keeps the pointer, not a copy, so the name must outlive the object; the callers here pass
  // literals.
  const char* name_;
  // Empty when the variable was not set, in which case the destructor unsets it instead of leaving
  // an empty text behind.
  std::optional<std::string> old_;
};

TEST(PlatformSettings, LoadFollowsSwarmConfigThenSwarmAssets) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "assets/config");
  json doc = Valid();
  // The two files differ in app_version alone, which is how the expectations tell the file that
  // was loaded.
  doc["app_version"] = "from-assets";
  std::ofstream(dir / "assets/config/platform.json") << doc.dump();
  doc["app_version"] = "from-config";
  std::ofstream(dir / "direct.json") << doc.dump();

  ScopedEnv assets("SWARM_ASSETS", dir / "assets");
  EXPECT_EQ(PlatformSettings::Load().appVersion, "from-assets");
  {
    // Takes precedence over SWARM_ASSETS, which stays set. The block ends its life before the next
    // case.
    ScopedEnv config("SWARM_CONFIG", dir / "direct.json");
    EXPECT_EQ(PlatformSettings::Load().appVersion, "from-config");
  }
  // A SWARM_CONFIG that names a missing file is an error. Load must not fall back to the assets
  // file, which exists and would hide the mistake.
  ScopedEnv missing("SWARM_CONFIG", dir / "missing.json");
  try {
    PlatformSettings::Load();
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find(dir / "missing.json"), std::string::npos);
  }
}

// Without SWARM_ASSETS, or with an empty one, the path is worked out from this source file: three
// folders up from tests/engine/platform is the project root. If this file moves, the number of
// ".." has to change with it.
std::string ShippedConfigPath() {
  if (const char* assets = std::getenv("SWARM_ASSETS"); assets && *assets)
    return std::string(assets) + "/config/platform.json";
  return (std::filesystem::path(__FILE__).parent_path() / "../../../assets/config/platform.json")
      .lexically_normal()
      .string();
}

TEST(PlatformSettings, TheShippedConfigLoads) {
  const PlatformSettings s = PlatformSettings::LoadFile(ShippedConfigPath());
  EXPECT_EQ(s.tokens.size(), 126u);
  EXPECT_EQ(s.IdsString.size(), 881u);
  EXPECT_EQ(s.SdkKey.size(), 86u);
  EXPECT_EQ(s.RewardID.size(), 16u);
  const std::vector<BoxedValue::Type> stringLong = {BoxedValue::Type::String,
                                                    BoxedValue::Type::Long};
  EXPECT_EQ(s.nativeAnalyticsMethods.at("SetUserLong"), stringLong);
  // Present with an empty list, meaning a method without arguments; at() would throw if the entry
  // were absent.
  EXPECT_TRUE(s.nativeAnalyticsMethods.at("launch").empty());
  // Guards the indexing below, which reaches element 2.
  ASSERT_EQ(s.qualityLevels.size(), 3u);
  EXPECT_EQ(s.qualityLevels[0].name, "Low");
  EXPECT_EQ(s.qualityLevels[0].values.shadows, ShadowQuality::Disable);
  EXPECT_EQ(s.qualityLevels[2].name, "High");
}

// Eight hidden characters become four stars, so the mask does not give the length away. A text of
// three characters is too short to show a part of and is starred out whole.
TEST(PlatformSettings, MaskShowsOnlyTheLastFourCharacters) {
  EXPECT_EQ(PlatformSettings::Mask("abcdefgh1234"), "****1234");
  EXPECT_EQ(PlatformSettings::Mask("abc"), "***");
  EXPECT_EQ(PlatformSettings::Mask(""), "");
}

}  // namespace
}  // namespace swarm
