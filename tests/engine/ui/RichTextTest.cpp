/*
 * Checks how marked-up text is split into styled runs, first through RichText alone and then
 * through a Text component. The table test turns its expected rows into TextRun values with
 * MakeRun, parses the input with a base size of 20 and compares whole vectors; Describe only
 * prints a mismatch. The component test changes one Text object step by step, so its later
 * expectations depend on the settings made earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

// A run written as text|size|style|colour: style is "", "b", "i" or "bi"; colour is "" for the
// text's own colour or the tag's colour as #RRGGBBAA.
struct R {
  std::string text;
  int size;
  std::string style;
  std::string color;
};

TextRun MakeRun(const R& r) {
  TextRun t;
  t.text = r.text;
  t.size = r.size;
  t.bold = r.style.find('b') != std::string::npos;
  t.italic = r.style.find('i') != std::string::npos;
  t.hasColor = !r.color.empty();
  // The result is dereferenced without a check, so a colour in the table must be one that FromHex
  // can parse.
  if (t.hasColor) t.color = *Color::FromHex(r.color);
  return t;
}

std::string Describe(const std::vector<TextRun>& runs) {
  std::string s;
  for (const TextRun& r : runs) {
    // Colour prints only as "c", so runs that differ just in colour value look the same in a
    // failure message.
    s += "[" + r.text + "|" + std::to_string(r.size) + "|" + (r.bold ? "b" : "") +
         (r.italic ? "i" : "") + "|" + (r.hasColor ? "c" : "") + "]";
  }
  return s;
}

TEST(RichText, SplitsTaggedTextIntoStyledRuns) {
  struct Case {
    std::string text;
    std::vector<R> runs;
  };
  const std::vector<Case> cases = {
      {"plain", {{"plain", 20, "", ""}}},
      {"", {}},
      {"<b>Crit</b> 123", {{"Crit", 20, "b", ""}, {" 123", 20, "", ""}}},
      {"<size=28>Big</size>", {{"Big", 28, "", ""}}},
      {"<color=#FF000080>red</color>!", {{"red", 20, "", "#FF000080"}, {"!", 20, "", ""}}},
      {"<color=#00ff00>g</color>", {{"g", 20, "", "#00FF00FF"}}},
      {"<color=yellow>y</color>", {{"y", 20, "", "#FFFF00FF"}}},
      {"<COLOR=\"red\">r</Color>", {{"r", 20, "", "#FF0000FF"}}},
      {"<b><i>x</i></b>", {{"x", 20, "bi", ""}}},
      {"<size=30>a<color=blue>b</color></size>c",
       {{"a", 30, "", ""}, {"b", 30, "", "#0000FFFF"}, {"c", 20, "", ""}}},
      {"a<b></b>b", {{"ab", 20, "", ""}}},
      // Left as written: unknown, unclosed, unopened, bad values, broken nesting.
      {"<u>x</u>", {{"<u>x</u>", 20, "", ""}}},
      {"<b>open", {{"<b>open", 20, "", ""}}},
      {"close</b>", {{"close</b>", 20, "", ""}}},
      {"<size=big>x</size>", {{"<size=big>x</size>", 20, "", ""}}},
      {"<size=0>x</size>", {{"<size=0>x</size>", 20, "", ""}}},
      {"<color=#12>x</color>", {{"<color=#12>x</color>", 20, "", ""}}},
      {"<color=chartreuse>x</color>", {{"<color=chartreuse>x</color>", 20, "", ""}}},
      {"<b=1>x</b>", {{"<b=1>x</b>", 20, "", ""}}},
      {"<b><i>x</b></i>", {{"<i>x", 20, "b", ""}, {"</i>", 20, "", ""}}},
      {"a < b > c", {{"a < b > c", 20, "", ""}}},
      {"<<b>x</b>", {{"<", 20, "", ""}, {"x", 20, "b", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<TextRun> want;
    for (const R& r : c.runs) want.push_back(MakeRun(r));
    const std::vector<TextRun> got = RichText::Parse(c.text, RichText::Style{20, false, false});
    EXPECT_EQ(got, want) << Describe(got);
  }
  // Plain drops the tags that Parse would accept and keeps everything else: the size tag goes, the
  // unknown x tag stays.
  EXPECT_EQ(RichText::Plain("<b>Crit</b> <size=3>1</size><x>"), "Crit 1<x>");
}

using TextTest = test::SceneFixture;

TEST_F(TextTest, RunsFollowTheTextAndItsSettings) {
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  text->fontSize(20);
  text->text("<b>Crit</b> 9");
  ASSERT_EQ(text->runs().size(), 2u);
  EXPECT_TRUE(text->runs()[0].bold);
  // No new text is set here: the style change alone must reach the runs, including the second one,
  // which no tag covers.
  text->fontStyle(Text::FontStyle::Italic);
  EXPECT_TRUE(text->runs()[1].italic);
  // With rich text off the tags are ordinary characters, so the two runs become one.
  text->supportRichText(false);
  ASSERT_EQ(text->runs().size(), 1u);
  EXPECT_EQ(text->runs()[0].text, "<b>Crit</b> 9");
  text->text("");
  EXPECT_TRUE(text->runs().empty());

  // Layout estimates: half the size per Latin glyph, a full size per CJK glyph.
  text->text("ab\n\xE7\xAD\x89\xE7\xBA\xA7");  // "ab", newline, two CJK characters
  // The size is still 20, so the lines measure 2 x 10 and 2 x 20 and the wider one gives 40. Two
  // lines of 20 give the height.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 40);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
}

}  // namespace
}  // namespace swarm
