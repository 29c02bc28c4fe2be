/*
 * Checks colour blending, channel arithmetic, byte scaling and hex parsing against small values
 * that can be worked out by hand; the tests share no state, so they can run in any order.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace swarm {
namespace {

TEST(ColorTest, LerpClampsTAndBlendsAlpha) {
  Color from = Color::clear();
  Color to(1.0f, 0.5f, 0.0f, 1.0f);
  EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.0f, 0.5f));
  EXPECT_EQ(Color::Lerp(from, to, 4.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -1.0f), from);
  // Neither t nor the channels are limited here: with t = 2, red becomes 0 + (1 - 0) * 2 = 2.
  EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2.0f, 1.0f, 0.0f, 2.0f));
}

TEST(ColorTest, NamedColoursAndOperators) {
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Alpha is summed like the other channels, 1 + 1 = 2, and nothing saturates.
  EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
  EXPECT_EQ(Color::cyan() * Color::magenta(), Color::blue());
  EXPECT_EQ(Color::white() - Color::gray(), Color(0.5f, 0.5f, 0.5f, 0.0f));
  EXPECT_EQ(Color::black().a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_NE(Color::yellow(), Color(1, 1, 0, 1));  // the engines' warm yellow
  EXPECT_EQ(Color::FromBytes(255, 235, 4), Color::yellow());
  EXPECT_NEAR(Color(1, 0, 0).grayscale(), 0.299f, 1e-6f);
}

TEST(ColorTest, FromBytesMapsTo0Through1) {
  Color c = Color::FromBytes(255, 128, 0, 51);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 0.2f);
  EXPECT_FLOAT_EQ(Color::FromBytes(1, 2, 3).a, 1.0f);
}

// A short form doubles each digit, so the 8 in "#f80" becomes 0x88 = 136, and text without alpha
// digits gets alpha 255.
TEST(ColorTest, FromHexAcceptsTheFourLengths) {
  const struct {
    const char* text;
    Color expected;
  } good[] = {
      {"#ff8000", Color::FromBytes(255, 128, 0)},
      {"#FF800040", Color::FromBytes(255, 128, 0, 64)},
      {"#f80", Color::FromBytes(255, 136, 0)},
      {"#f808", Color::FromBytes(255, 136, 0, 136)},
      {"#000000", Color::black()},
  };
  for (const auto& c : good) {
    std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
  // "#gg0000" and "# f80" have accepted lengths, so they must fail on their characters; the others
  // lack the leading # or have a wrong digit count.
  const char* bad[] = {"", "#", "ff8000", "#ff80a", "#ff8000a", "#gg0000", "#ff8000ff00", "# f80"};
  for (const char* text : bad) EXPECT_FALSE(Color::FromHex(text).has_value()) << text;
}

TEST(ColorTest, TryParseHexLeavesTheTargetAloneOnBadText) {
  Color out = Color::green();
  EXPECT_FALSE(Color::TryParseHex("#12345", out));
  EXPECT_EQ(out, Color::green());
  EXPECT_TRUE(Color::TryParseHex("#0000ff", out));
  EXPECT_EQ(out, Color::blue());
}

}  // namespace
}  // namespace swarm
