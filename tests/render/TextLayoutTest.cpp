#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "render/Font.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/TextPainter.h"

namespace swarm {
namespace {

// Without a font the layout falls back to fixed advances (half an em for Latin, a full em for
// CJK) and a line height of 1.2 em, which makes line breaking exact to check.
class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() : atlas(fonts), text(fonts, atlas) {}

  std::vector<TextRun> Runs(const std::string& s, int size = 10) {
    TextRun r;
    r.text = s;
    r.size = size;
    return {r};
  }
  int Lines(const std::vector<TextRun>& runs, float wrap, float size = 10.0f) {
    return static_cast<int>(text.Measure(runs, 1.0f, true, wrap) / (size * 1.2f) + 0.5f);
  }

  FontSet fonts;  // none loaded
  GlyphAtlas atlas;
  TextPainter text;
};

TEST_F(TextLayoutTest, BreaksAtSpacesAroundCjkAndWhereAWordMust) {
  struct Case {
    const char* text;
    float wrap;
    int lines;
    float widest;
  };
  const Case cases[] = {
      {"ab cd", 0.0f, 1, 25.0f},            // no wrapping
      {"ab cd", 12.0f, 2, 10.0f},           // trailing space does not count
      {"ab cd ef", 30.0f, 2, 25.0f},        // "ab cd " | "ef"
      {"abcdefgh", 20.0f, 2, 20.0f},        // a long word breaks where it must
      {"你好世界", 25.0f, 2, 20.0f},        // CJK breaks between any two characters
      {"你好，世界", 20.0f, 3, 20.0f},      // but never before closing punctuation
      {"a\n\nb", 0.0f, 3, 5.0f},            // explicit and empty lines
      {"spaces    hang", 30.0f, 2, 30.0f},  // spaces past the edge do not wrap early
  };
  for (const Case& c : cases) {
    const auto runs = Runs(c.text);
    EXPECT_EQ(Lines(runs, c.wrap), c.lines) << c.text << " at " << c.wrap;
    EXPECT_NEAR(text.Measure(runs, 1.0f, false, c.wrap), c.widest, 1e-3f)
        << c.text << " at " << c.wrap;
  }
}

TEST_F(TextLayoutTest, LinesTakeTheirLargestRunAndTheLineSpacing) {
  std::vector<TextRun> runs = Runs("small ", 10);
  TextRun big;
  big.text = "BIG";
  big.size = 20;
  runs.push_back(big);
  EXPECT_NEAR(text.Measure(runs, 1.0f, true), 20.0f * 1.2f, 1e-3f);
  EXPECT_NEAR(text.Measure(runs, 1.5f, true), 20.0f * 1.2f * 1.5f, 1e-3f);
  EXPECT_NEAR(text.Measure(runs, 1.0f, false), 6 * 5.0f + 3 * 10.0f, 1e-3f);
  // Bold is drawn twice a pixel apart, so it is a pixel wider per glyph.
  runs[1].bold = true;
  EXPECT_NEAR(text.Measure(runs, 1.0f, false), 6 * 5.0f + 3 * 11.0f, 1e-3f);
  EXPECT_EQ(text.Measure({}, 1.0f, false), 0.0f);
}

TEST(TextFontTest, RealMetricsScaleWithSizeAndCoverCjk) {
  const std::string path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (!std::ifstream(path)) GTEST_SKIP() << "font not installed: " << path;
  FontSet fonts;
  std::string error;
  ASSERT_TRUE(fonts.Add(path, 0, error)) << error;
  const Font& font = fonts.primary();
  EXPECT_NE(font.GlyphIndex(0x4F60), 0);  // 你
  EXPECT_NE(font.GlyphIndex('A'), 0);
  GlyphAtlas atlas(fonts);
  TextPainter text(fonts, atlas);
  TextRun r;
  r.text = "Swarm 你好";
  r.size = 20;
  const float w20 = text.Measure({r}, 1.0f, false);
  r.size = 40;
  const float w40 = text.Measure({r}, 1.0f, false);
  EXPECT_GT(w20, 40.0f);
  EXPECT_NEAR(w40, 2.0f * w20, 0.01f * w40);

  Font missing;
  EXPECT_FALSE(missing.Load("/nonexistent/font.ttf", 0, error));
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
  EXPECT_FALSE(missing.Load(path, 99, error));
  EXPECT_NE(error.find("no face 99"), std::string::npos);
}

TEST(GlyphAtlasTest, BakeSizesAreExactWhenSmallAndBucketedWhenLarge) {
  EXPECT_EQ(GlyphAtlas::BakeSize(1.0f), 6);
  EXPECT_EQ(GlyphAtlas::BakeSize(13.2f), 14);
  EXPECT_EQ(GlyphAtlas::BakeSize(33.0f), 34);
  EXPECT_EQ(GlyphAtlas::BakeSize(61.0f), 64);
  EXPECT_EQ(GlyphAtlas::BakeSize(150.0f), 152);
  EXPECT_EQ(GlyphAtlas::BakeSize(1000.0f), 192);
  for (float px = 6.0f; px < 190.0f; px += 0.7f) EXPECT_GE(GlyphAtlas::BakeSize(px), px);
}

}  // namespace
}  // namespace swarm
