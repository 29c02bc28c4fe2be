#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/LineBreaker.h"
#include "render/SystemFonts.h"
#include "render/TextPainter.h"
#include "render/TextShaper.h"

namespace swarm {
namespace {

std::vector<std::uint32_t> Utf32(const std::string& s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
    ++i;
    while (extra-- > 0 && i < s.size())
      cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
    out.push_back(cp);
  }
  return out;
}

// The desktop's fonts; each test skips when they are not installed.
class ComplexScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const SystemFont& f : kSystemFonts) {
      if (!std::ifstream(f.path)) GTEST_SKIP() << "font not installed: " << f.path;
      std::string error;
      ASSERT_TRUE(fonts.Add(f.path, f.face, error)) << error;
    }
  }
  float Width(const std::string& s, float wrap = 0.0f) {
    TextRun r;
    r.text = s;
    r.size = 20;
    return text.Measure({r}, 1.0f, false, wrap);
  }
  int Lines(const std::string& s, float wrap) {
    TextRun r;
    r.text = s;
    r.size = 20;
    return static_cast<int>(text.Measure({r}, 1.0f, true, wrap) / (20.0f * text.lineHeightPerEm()) +
                            0.5f);
  }

  FontSet fonts;
  GlyphAtlas atlas{fonts};
  TextPainter text{fonts, atlas};
  TextShaper shaper{fonts};
};

TEST_F(ComplexScriptTest, EachScriptTakesTheFontThatHasIt) {
  const struct {
    const char* text;
    int face;
  } cases[] = {{"A", 0}, {"ệ", 0}, {"你", 0}, {"カ", 0}, {"한", 0}, {"ก", 1}, {"ក", 2}};
  for (const auto& c : cases) EXPECT_EQ(fonts.FaceFor(Utf32(c.text)[0]), c.face) << c.text;
}

TEST_F(ComplexScriptTest, ThaiMarksStackOverTheirConsonant) {
  if (!TextShaper::available()) GTEST_SKIP() << "built without HarfBuzz";
  // ท + sara ii + mai ek: one cluster, the marks take no room of their own.
  const auto cps = Utf32("ที่");
  const auto glyphs = shaper.Shape(1, cps.data(), static_cast<int>(cps.size()));
  ASSERT_EQ(glyphs.size(), 3u);
  for (const auto& g : glyphs) EXPECT_EQ(g.cluster, 0);
  EXPECT_NEAR(glyphs[1].advance + glyphs[2].advance, 0.0f, 1e-4f);
  // Over the vowel the tone mark sits higher than it does alone on the consonant: another
  // glyph or a raised offset.
  const auto low = Utf32("ท่");
  const auto alone = shaper.Shape(1, low.data(), static_cast<int>(low.size()));
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_TRUE(alone[1].glyph != glyphs[2].glyph || glyphs[2].dy > alone[1].dy + 0.01f);
  EXPECT_NEAR(Width("ที่"), Width("ท"), 1e-3f);
}

TEST_F(ComplexScriptTest, KhmerVowelsReorderAndSubscriptsTakeTheirForm) {
  if (!TextShaper::available()) GTEST_SKIP() << "built without HarfBuzz";
  const Font& khmer = fonts.font(2);
  // ក + vowel sign e: the vowel is drawn before the consonant it follows in the text.
  const auto ke = Utf32("កេ");
  const auto reordered = shaper.Shape(2, ke.data(), static_cast<int>(ke.size()));
  ASSERT_EQ(reordered.size(), 2u);
  EXPECT_EQ(reordered[0].glyph, khmer.GlyphIndex(0x17C1));
  EXPECT_EQ(reordered[1].glyph, khmer.GlyphIndex(0x1780));
  EXPECT_EQ(reordered[0].cluster, reordered[1].cluster);
  // ក + coeng + ក: the second consonant becomes a subscript glyph under the first.
  const auto kk = Utf32("ក្ក");
  const auto stacked = shaper.Shape(2, kk.data(), static_cast<int>(kk.size()));
  ASSERT_EQ(stacked.size(), 2u);
  EXPECT_EQ(stacked[0].glyph, khmer.GlyphIndex(0x1780));
  EXPECT_NE(stacked[1].glyph, khmer.GlyphIndex(0x1780));
}

TEST_F(ComplexScriptTest, ThaiAndKhmerLinesBreakBetweenWords) {
  if (!LineBreaker::available()) GTEST_SKIP() << "built without ICU";
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{"สวัสดี", "ครับ"}, {"ព្យុះ", "ដាវ"}};
  for (const auto& c : cases) {
    const std::string both = std::string(c.first) + c.second;
    const float first = Width(c.first);
    const float wrap = Width(both) - 1.0f;
    ASSERT_GT(wrap, first) << both;
    EXPECT_EQ(Lines(both, wrap), 2) << both;
    EXPECT_NEAR(Width(both, wrap), std::max(first, Width(c.second)), 1e-3f) << both;
  }
}

TEST_F(ComplexScriptTest, ALineNeverBreaksInsideACluster) {
  // Far too narrow for even one cluster: every line still holds whole clusters, so the text
  // breaks into exactly as many lines as it has clusters.
  EXPECT_EQ(Lines("កើក្កា", 1.0f), 2);
  EXPECT_EQ(Lines("ที่นี่", 1.0f), 2);
}

TEST_F(ComplexScriptTest, AMissingGlyphIsReportedOnceAndDrawnAsABox) {
  std::vector<std::string> warnings;
  auto previous = Debug::SetSink([&](LogType type, const std::string& line) {
    if (type == LogType::Warning) warnings.push_back(line);
  });
  const std::uint32_t tifinagh = 0x2D30;  // no font here has it
  EXPECT_EQ(fonts.FaceFor(tifinagh), -1);
  EXPECT_EQ(fonts.FaceFor(tifinagh), -1);
  const float width = Width("ⴰⴰⴰ");
  // A zero-width space draws nothing and takes no room, whichever font has it.
  EXPECT_NEAR(Width("a\u200Bb"), Width("ab"), 1e-3f);
  Debug::SetSink(previous);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("U+2D30"), std::string::npos) << warnings[0];
  EXPECT_GT(width, 0.0f);
}

// Every character of the shipped language and skill tables has a glyph in one of the fonts.
TEST_F(ComplexScriptTest, TheFontsCoverEveryShippedText) {
  std::vector<std::string> texts;
  for (const char* file : {"assets/data/language.json", "assets/data/skill_texts.json"}) {
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const auto j = nlohmann::json::parse(in);
    if (j.contains("Speech"))
      for (const auto& e : j["Speech"])
        for (const auto& v : e["value"]) texts.push_back(v.get<std::string>());
    if (j.contains("skillDatas"))
      for (const auto& r : j["skillDatas"])
        for (const char* field : {"describe", "describe2"})
          for (const auto& v : r[field]) texts.push_back(v.get<std::string>());
  }
  ASSERT_GT(texts.size(), 1000u);
  for (const std::string& t : texts) {
    for (std::uint32_t cp : Utf32(t)) {
      if (!FontSet::IsInvisible(cp)) {
        EXPECT_GE(fonts.FaceFor(cp), 0) << std::hex << cp << " in " << t;
      }
    }
  }
}

}  // namespace
}  // namespace swarm
