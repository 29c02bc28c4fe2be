/*
 * Holds PortableMath to three standards: exact bit patterns for chosen float inputs, closeness to
 * the C library over sampled ranges, and C library behaviour for zeros, infinities, NaNs and
 * subnormals. The first two go through the float functions and share the helpers that view a float
 * as its bits and count the floats between two results. The last uses the double overloads. A
 * change in accuracy can therefore pass the sampled test and still fail the pinned one.
 */
#include "engine/math/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace swarm {
namespace {

// Copying the bytes avoids the undefined behaviour of reading a float through an integer pointer.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Distance in representable floats (0 when equal, both NaN, or +0 against -0).
long Ulps(float a, float b) {
  // If only one side is a quiet NaN, control falls through and the distance is at least 0x400000,
  // so a stray NaN still fails the one-unit limit.
  if ((std::isnan(a) && std::isnan(b)) || a == b) return 0;
  // Float bits are sign and magnitude, so negative floats sort backwards as integers. Negative
  // patterns are mapped to minus their magnitude, which puts both zeros at 0 and makes
  // neighbouring floats differ by 1: the smallest subnormals of each sign become -1 and 1, two
  // apart. The 64-bit type keeps the subtraction from overflowing.
  auto ordered = [](float f) {
    const std::int64_t i = static_cast<std::int32_t>(Bits(f));
    return i < 0 ? std::int64_t{INT32_MIN} - i : i;
  };
  const std::int64_t d = ordered(a) - ordered(b);
  return static_cast<long>(d < 0 ? -d : d);
}

// These bits are what every build of the game computes; the state hash of a seeded run rests
// on them, so a change here changes every recorded run. (They are also the correctly rounded
// floats of the exact values.)
TEST(PortableMathTest, ValuesArePinnedToTheBit) {
  struct Case {
    const char* name;
    // The pointer type selects the float overload; the double one would not match.
    float (*f)(float);
    float x;
    std::uint32_t bits;
  };
  // The sine of 3.14159274f is about -8.7e-8 and not 0, because that float lies slightly above pi.
  const Case cases[] = {
      {"Sin", PortableMath::Sin, 0.5f, 0x3ef57744u},
      {"Sin", PortableMath::Sin, 3.14159274f, 0xb3bbbd2eu},
      {"Sin", PortableMath::Sin, 1000.25f, 0x3f70b812u},
      {"Cos", PortableMath::Cos, 0.5f, 0x3f60a940u},
      {"Cos", PortableMath::Cos, -2.75f, 0xbf6c9f15u},
      {"Tan", PortableMath::Tan, 1.2f, 0x40249e23u},
      {"Asin", PortableMath::Asin, 0.3f, 0x3e9c00adu},
      {"Acos", PortableMath::Acos, -0.8f, 0x401fe0bbu},
      {"Atan", PortableMath::Atan, 7.5f, 0x3fb81868u},
      {"Exp", PortableMath::Exp, 2.5f, 0x4142eb7fu},
      {"Exp", PortableMath::Exp, -20.0f, 0x310da433u},
      {"Exp2", PortableMath::Exp2, 0.3f, 0x3f9d9624u},
      {"Log", PortableMath::Log, 10.0f, 0x40135d8eu},
      {"Log2", PortableMath::Log2, 3.0f, 0x3fcae00du},
      {"Log10", PortableMath::Log10, 0.07f, 0xbf93d3d4u},
  };
  for (const Case& c : cases) EXPECT_EQ(Bits(c.f(c.x)), c.bits) << c.name << "(" << c.x << ")";
  EXPECT_EQ(Bits(PortableMath::Atan2(-1.5f, -0.25f)), 0xbfde3372u);
  EXPECT_EQ(Bits(PortableMath::Pow(0.9f, 0.016f)), 0x3f7f919du);
  EXPECT_EQ(Bits(PortableMath::Pow(2.0f, -3.5f)), 0x3db504f3u);
}

// Against the C library in long double, rounded to float: within one unit in the last place
// over the ranges the game uses (angles, easing exponents, fog and scale factors).
TEST(PortableMathTest, FloatFormsAreWithinOneUlpOfTheExactValue) {
  struct Case {
    const char* name;
    float (*ours)(float);
    long double (*exact)(long double);
    double lo, hi;
  };
  // The exponential ranges stop just inside float limits: 2^-149 is the smallest subnormal, and
  // exp(88) is still below overflow.
  const Case cases[] = {
      {"Sin", PortableMath::Sin, sinl, -2000.0, 2000.0},
      {"Cos", PortableMath::Cos, cosl, -2000.0, 2000.0},
      {"Tan", PortableMath::Tan, tanl, -1.5, 1.5},
      {"Asin", PortableMath::Asin, asinl, -1.0, 1.0},
      {"Acos", PortableMath::Acos, acosl, -1.0, 1.0},
      {"Atan", PortableMath::Atan, atanl, -500.0, 500.0},
      {"Exp", PortableMath::Exp, expl, -103.0, 88.0},
      {"Exp2", PortableMath::Exp2, exp2l, -149.0, 127.0},
      {"Log", PortableMath::Log, logl, 1e-30, 1e6},
      {"Log2", PortableMath::Log2, log2l, 1e-30, 1e6},
      {"Log10", PortableMath::Log10, log10l, 1e-30, 1e6},
  };
  // A fixed seed makes every run test the same inputs. The state carries on from case to case, so
  // adding or reordering cases changes the samples that later ones receive.
  std::uint64_t state = 12345;
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits divided by 2^53 give a double in [0, 1).
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  for (const Case& c : cases) {
    long worst = 0;
    float worstAt = 0.0f;
    for (int i = 0; i < 20000; ++i) {
      const float x = static_cast<float>(c.lo + (c.hi - c.lo) * next());
      // Both functions receive the already rounded x, so the rounding of the sample itself does
      // not count as error.
      const long u = Ulps(c.ours(x), static_cast<float>(c.exact(x)));
      if (u > worst) {
        worst = u;
        worstAt = x;
      }
    }
    EXPECT_LE(worst, 1) << c.name << " at " << worstAt;
  }
  long worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const float y = static_cast<float>(-10.0 + 20.0 * next());
    const float x = static_cast<float>(-10.0 + 20.0 * next());
    // The base is never negative, since a negative base with a fractional exponent would give NaN.
    const float base = static_cast<float>(50.0 * next());
    worst = std::max(worst, Ulps(PortableMath::Atan2(y, x), static_cast<float>(atan2l(y, x))));
    worst = std::max(worst, Ulps(PortableMath::Pow(base, y), static_cast<float>(powl(base, y))));
  }
  EXPECT_LE(worst, 1);
}

TEST(PortableMathTest, SpecialValuesFollowTheCLibrary) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double pi = 3.14159265358979323846;
  struct Case {
    const char* what;
    double got, want;
  };
  const Case cases[] = {
      {"sin(-0)", PortableMath::Sin(-0.0), -0.0},
      {"sin(inf)", PortableMath::Sin(inf), nan},
      {"cos(0)", PortableMath::Cos(0.0), 1.0},
      {"tan(nan)", PortableMath::Tan(nan), nan},
      {"asin(1.5)", PortableMath::Asin(1.5), nan},
      {"acos(1)", PortableMath::Acos(1.0), 0.0},
      {"asin(-1)", PortableMath::Asin(-1.0), -pi / 2},
      {"atan(-inf)", PortableMath::Atan(-inf), -pi / 2},
      {"atan2(0, -0)", PortableMath::Atan2(0.0, -0.0), pi},
      {"atan2(-0, 0)", PortableMath::Atan2(-0.0, 0.0), -0.0},
      {"atan2(1, 0)", PortableMath::Atan2(1.0, 0.0), pi / 2},
      {"atan2(-inf, -inf)", PortableMath::Atan2(-inf, -inf), -3 * pi / 4},
      {"atan2(1, -inf)", PortableMath::Atan2(1.0, -inf), pi},
      {"exp(-inf)", PortableMath::Exp(-inf), 0.0},
      {"exp(1000)", PortableMath::Exp(1000.0), inf},
      {"exp(-740)", PortableMath::Exp(-740.0), 4.1995579896506e-322},
      {"exp2(10)", PortableMath::Exp2(10.0), 1024.0},
      {"exp2(-1074)", PortableMath::Exp2(-1074.0), 4.9406564584124654e-324},
      {"log(0)", PortableMath::Log(0.0), -inf},
      {"log(-1)", PortableMath::Log(-1.0), nan},
      {"log(1)", PortableMath::Log(1.0), 0.0},
      {"log2(2^-1070)", PortableMath::Log2(std::ldexp(1.0, -1070)), -1070.0},
      {"log2(1024)", PortableMath::Log2(1024.0), 10.0},
      {"pow(nan, 0)", PortableMath::Pow(nan, 0.0), 1.0},
      {"pow(1, nan)", PortableMath::Pow(1.0, nan), 1.0},
      {"pow(-2, 3)", PortableMath::Pow(-2.0, 3.0), -8.0},
      {"pow(-2, 0.5)", PortableMath::Pow(-2.0, 0.5), nan},
      {"pow(-0, -3)", PortableMath::Pow(-0.0, -3.0), -inf},
      {"pow(0, 2)", PortableMath::Pow(0.0, 2.0), 0.0},
      {"pow(-1, inf)", PortableMath::Pow(-1.0, inf), 1.0},
      {"pow(0.5, inf)", PortableMath::Pow(0.5, inf), 0.0},
      {"pow(-inf, 3)", PortableMath::Pow(-inf, 3.0), -inf},
      {"pow(2, -1100)", PortableMath::Pow(2.0, -1100.0), 0.0},
  };
  for (const Case& c : cases) {
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(c.got)) << c.what << " = " << c.got;
    } else if (std::isinf(c.want)) {
      // Infinity needs plain equality, because the difference of two equal infinities is NaN and
      // would fail a tolerance check.
      EXPECT_EQ(c.got, c.want) << c.what;
    } else {
      // The tolerance scales with the expected value, under two double epsilons. It shrinks to 0
      // for zeros and for the subnormal results, which must then match exactly.
      EXPECT_NEAR(c.got, c.want, std::fabs(c.want) * 4e-16) << c.what;
      // A tolerance check treats -0 and 0 as equal, so the sign needs its own check for cases such
      // as sin(-0) and atan2(-0, 0).
      EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.what;
    }
  }
}

}  // namespace
}  // namespace swarm
