/*
 * Checks how the desktop program's arguments become a DesktopOptions, and how bad ones are
 * refused. Parse takes the argument list, fills the options passed to it and returns true, or
 * returns false and leaves a message in the error string. The tests compare parsed fields and
 * defaults, look for a telling fragment in each refusal, and follow a language column through
 * Locale and LanguageManager back to the same column.
 */
#include <gtest/gtest.h>

#include "apps/desktop/DesktopOptions.h"
#include "engine/platform/Locale.h"
#include "game/persist/LanguageManager.h"

namespace swarm {
namespace {

TEST(DesktopOptionsTest, ReadsEveryOption) {
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(DesktopOptions::Parse(
      {"--screenshot", "/tmp/a.png", "--frames", "30", "--level", "4", "--size", "720x1280"}, o,
      error))
      << error;
  EXPECT_EQ(o.screenshot, "/tmp/a.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.level, 4);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_TRUE(o.sizeGiven);
  DesktopOptions d;
  // An empty argument list is valid and leaves the defaults, here a 405 x 720 window.
  ASSERT_TRUE(DesktopOptions::Parse({}, d, error));
  EXPECT_EQ(d.width, 405);
  EXPECT_EQ(d.height, 720);
  EXPECT_FALSE(d.benchRender);
  EXPECT_FALSE(d.autoplay);
  EXPECT_TRUE(d.contactSheet.empty());
  DesktopOptions sheet;
  // Level 0 is a real level: giving it satisfies the rule that --autoplay needs --level, so "no
  // level given" must stay distinct from 0.
  ASSERT_TRUE(DesktopOptions::Parse({"--contact-sheet", "s.png", "--level", "0", "--autoplay"},
                                    sheet, error))
      << error;
  EXPECT_EQ(sheet.contactSheet, "s.png");
  EXPECT_TRUE(sheet.autoplay);
  // Stored numbers and scripted touches keep their order: taps and swipes are one sequence.
  DesktopOptions t;
  // A --pref value is split at "=" into a name and a whole number. Swipes share the taps list
  // under a "swipe:" prefix, because separate lists would lose the order between the two kinds of
  // touch.
  ASSERT_TRUE(DesktopOptions::Parse({"--pref", "Torvane_Game_Level=3", "--tap", "Canvas/a",
                                     "--swipe", "0,-120", "--tap", "Canvas/b"},
                                    t, error))
      << error;
  ASSERT_EQ(t.prefs.size(), 1u);
  EXPECT_EQ(t.prefs[0].first, "Torvane_Game_Level");
  EXPECT_EQ(t.prefs[0].second, 3);
  EXPECT_EQ(t.taps, (std::vector<std::string>{"Canvas/a", "swipe:0,-120", "Canvas/b"}));
  // A screenshot without a frame count takes the first frame.
  DesktopOptions s;
  ASSERT_TRUE(DesktopOptions::Parse({"--screenshot", "x.png"}, s, error));
  EXPECT_EQ(s.frames, 1);
}

TEST(DesktopOptionsTest, RefusesBadArgumentsNamingThem) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // Each entry pairs arguments with a fragment the message must contain, usually the option or the
  // refused value, so the rest of the wording can change freely. The later entries hold options
  // that are valid alone but not together, such as --record with --replay.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "ten"}, "ten"},
      {{"--level", "-1"}, "--level"},
      {{"--size", "405"}, "405"},
      {{"--size", "10x10"}, "10x10"},
      {{"--size", "405x720x3"}, "405x720x3"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--fullscreen"}, "unknown option: --fullscreen"},
      {{"--language", "13"}, "--language: not a language column (0 to 12): 13"},
      {{"--language", "ja"}, "ja"},
      {{"--level-up"}, "--level-up needs --level"},
      {{"--autoplay"}, "--autoplay needs --level"},
      {{"--record", "a", "--level", "2", "--autoplay"}, "--autoplay needs --level and cannot"},
      {{"--contact-sheet", ""}, "--contact-sheet needs a file name"},
      {{"--pref", "Torvane_Coin_Count"}, "Torvane_Coin_Count"},
      {{"--pref", "=5"}, "=5"},
      {{"--pref", "k=1.5"}, "k=1.5"},
      {{"--tap", ""}, "--tap needs a scene path"},
      {{"--swipe", "40"}, "--swipe: not DX,DY in pixels: 40"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
      {{"--replay", "b", "--level", "2"}, "--replay plays the level, seed and language"},
      {{"--record", "a", "--level", "2", "--level-up"}, "--level-up cannot be recorded"},
      {{"--record", "a", "--level", "2", "--show", "boss"}, "--show cannot be recorded"},
      {{"--record", "a", "--seed", "x"}, "--seed: not a whole number: x"},
  };
  for (const Case& c : cases) {
    // Fresh options and a fresh error string for each case keep one refusal's message from
    // satisfying the next check.
    DesktopOptions o;
    std::string error;
    EXPECT_FALSE(DesktopOptions::Parse(c.args, o, error)) << c.mentions;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(DesktopOptionsTest, ALanguageColumnGoesInAsTheLocaleOfADeviceInThatLanguage) {
  for (int column = 0; column < DesktopOptions::kLanguages; ++column) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::Parse({"--language", std::to_string(column)}, o, error)) << error;
    EXPECT_EQ(o.language, column);
    // The round trip is column, locale tag, parsed tag, chosen language. A column whose tag led to
    // another language would start the game in the wrong one, so the result must equal the column
    // that went in.
    const auto tag = Locale::Parse(DesktopOptions::LocaleOfColumn(column));
    ASSERT_TRUE(tag.has_value()) << column;
    EXPECT_EQ(LanguageManager::ChooseLanguage(Locale::LanguageOf(*tag), tag->language), column)
        << DesktopOptions::LocaleOfColumn(column);
  }
  DesktopOptions o;
  std::string error;
  // The accepted counterpart of the refusal above: --level-up passes once a level comes with it.
  ASSERT_TRUE(DesktopOptions::Parse({"--level", "2", "--level-up"}, o, error)) << error;
  EXPECT_TRUE(o.levelUp);
}

TEST(DesktopOptionsTest, AdsTakeOneOfTheStandInsModes) {
  for (const char* mode : {"watch", "skip", "fail", "none"}) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::Parse({"--ads", mode}, o, error)) << error;
    EXPECT_EQ(o.ads, mode);
  }
  DesktopOptions o;
  std::string error;
  EXPECT_FALSE(DesktopOptions::Parse({"--ads", "always"}, o, error));
  // The refusal must list the accepted modes, so a mode added to the parser belongs in this text
  // and in the loop above.
  EXPECT_NE(error.find("watch|skip|fail|none"), std::string::npos) << error;
}

TEST(DesktopOptionsTest, ShowTakesARunScreenOrASkillToLookAt) {
  for (const char* show :
       {"pause", "ice", "fire", "poison", "thunder", "wind", "chain", "coil", "aura"}) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(DesktopOptions::Parse({"--level", "0", "--show", show}, o, error)) << error;
    EXPECT_EQ(o.show, show);
  }
  DesktopOptions o;
  std::string error;
  // The level is given here as in the accepted cases, so only the unknown word can cause the
  // refusal.
  EXPECT_FALSE(DesktopOptions::Parse({"--level", "0", "--show", "lava"}, o, error));
  EXPECT_NE(error.find("lava"), std::string::npos) << error;
}

}  // namespace
}  // namespace swarm
