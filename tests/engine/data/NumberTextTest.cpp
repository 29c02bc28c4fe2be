/*
 * Checks the conversions between numbers and text in both directions: fixed decimals, seven-digit
 * and shortest float text, strict parsing, and comma-separated lists. Most tests walk a table of
 * inputs with their expected texts or results. Two of them also compare random values with the C
 * library, which is a valid reference only while the process runs in the "C" locale. The last test
 * switches both global locales, collects its results first and asserts after restoring them.
 * Floats are compared by bits wherever the sign of zero or the last digit matters.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "engine/data/NumberText.h"

namespace swarm {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Turns a float into its bit pattern, so that -0.0f and 0.0f count as different.
std::uint32_t Bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The reverse of Bits. Fed with random integers it can yield any float, including infinities and
// NaNs, so callers filter the result.
float FromBits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

TEST(NumberText, FixedRoundsHalfAwayFromZeroOnTheExactValue) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // The decision rests on the binary value and not on the decimal that was typed. 0.125 is exact,
  // so two decimals are a true tie and give 0.13, while 1.005 is stored slightly low and gives
  // 1.00. A carry may add a digit, as when 99.5 becomes 100.
  const Case cases[] = {
      {2.5, 0, "3"},
      {3.5, 0, "4"},
      {0.5, 0, "1"},
      {-2.5, 0, "-3"},
      {-0.5, 0, "-1"},
      {1234.5, 0, "1235"},
      {99.5, 0, "100"},
      {0.125, 2, "0.13"},  // an exact tie goes away from zero
      {0.375, 2, "0.38"},
      {-0.125, 2, "-0.13"},
      {1.25, 1, "1.3"},
      {1.005, 2, "1.00"},    // really 1.00499999999999989...
      {2.675, 2, "2.67"},    // really 2.67499999999999982...
      {1.45, 1, "1.4"},      // really 1.44999999999999995...
      {1.35, 1, "1.4"},      // really 1.35000000000000008...
      {-0.005, 2, "-0.01"},  // really -0.00500000000000000010...
      {9.995, 2, "9.99"},
      {99.95, 1, "100.0"},  // really 99.9500000000000028...
      {123.456, 1, "123.5"},
      {7.0, 2, "7.00"},
      {0.0, 2, "0.00"},
      {-0.0, 0, "0"},  // values that round to zero print without a sign
      {-0.4, 0, "0"},
      {-0.004, 2, "0.00"},
      {1e21, 0, "1000000000000000000000"},
      {1.0 / 3.0, 20, "0.33333333333333331483"},
      {5.0, -3, "5"},  // negative decimals act as 0
      {static_cast<double>(6.3f), 1, "6.3"},
      {static_cast<double>(0.15f), 1, "0.2"},    // the float is 0.150000006...
      {static_cast<double>(2.675f), 2, "2.67"},  // the float is 2.67499995...
      {std::nan(""), 2, "NaN"},
      {std::numeric_limits<double>::infinity(), 1, "Infinity"},
      {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value << " f" << c.decimals;
  }
}

TEST(NumberText, D2BoolAndInt) {
  EXPECT_EQ(NumberText::D2(0), "00");
  EXPECT_EQ(NumberText::D2(5), "05");
  // The sign is not counted in the two digits, so -5 becomes -05 and not -5.
  EXPECT_EQ(NumberText::D2(-5), "-05");
  EXPECT_EQ(NumberText::D2(10), "10");
  EXPECT_EQ(NumberText::D2(123), "123");
  EXPECT_EQ(NumberText::D2(-123), "-123");
  // The smallest int has no positive counterpart, so negating it as an int to get its digits would
  // overflow.
  EXPECT_EQ(NumberText::D2(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(NumberText::Bool(true), "True");
  EXPECT_EQ(NumberText::Bool(false), "False");
  EXPECT_EQ(NumberText::Int(0), "0");
  EXPECT_EQ(NumberText::Int(-42), "-42");
  EXPECT_EQ(NumberText::Int(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(NumberText::Int(std::numeric_limits<long long>::max()), "9223372036854775807");
}

TEST(NumberText, DefaultFloatText) {
  struct Case {
    float value;
    const char* text;
  };
  // Seven significant digits are kept and trailing zeros dropped. The layout is chosen after
  // rounding: results from 0.0001 up to below 1E+07 are plain, the others use an exponent of at
  // least two digits. So 9999999 stays plain, while 12345678 becomes 1.234568E+07. Negative zero
  // prints as 0 here, unlike in RoundTrip.
  const Case cases[] = {
      {6.3f, "6.3"},
      {7.5f, "7.5"},
      {0.1f, "0.1"},
      {-6.3f, "-6.3"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {100.0f, "100"},
      {0.5f, "0.5"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {123456789.0f, "1.234568E+08"},
      {16777205.0f, "1.677721E+07"},  // an exact tie at the 8th digit rounds away from zero
      {1.5e-5f, "1.5E-05"},
      {0.00025f, "0.00025"},
      {0.0001f, "0.0001"},  // 9.99999974e-5 rounds up into the fixed range
      {0.00001f, "1E-05"},
      {1e38f, "1E+38"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::min(), "1.175494E-38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::Float(c.value), c.text) << c.text;
}

TEST(NumberText, RoundTripIsShortestAndExact) {
  EXPECT_EQ(NumberText::RoundTrip(0.1f), "0.1");
  // Seven digits are not enough here: 0.3333333 reads back as a different float, so an eighth is
  // written.
  EXPECT_EQ(NumberText::RoundTrip(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(NumberText::RoundTrip(16777216.0f), "16777216");
  // The nearest float is 123456792. Eight digits, 12345679, already identify it, and the final 0
  // only holds the units place.
  EXPECT_EQ(NumberText::RoundTrip(123456789.0f), "123456790");
  EXPECT_EQ(NumberText::RoundTrip(1e10f), "1E+10");
  EXPECT_EQ(NumberText::RoundTrip(std::numeric_limits<float>::max()), "3.4028235E+38");
  EXPECT_EQ(NumberText::RoundTrip(std::numeric_limits<float>::denorm_min()), "1E-45");
  EXPECT_EQ(NumberText::RoundTrip(-0.0f), "-0");
  // A double argument is judged at double precision, hence the 17 digits. Narrowing it to a float
  // first would lose them.
  EXPECT_EQ(NumberText::RoundTrip(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberText::RoundTrip(1e100), "1E+100");

  // Checked against the C library's own shortest "%.*g" that strtof reads back (this test runs
  // in the "C" locale).
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    float f = FromBits(rng());
    // NaN never equals itself, so the search for the shortest form below would not end on one.
    if (!std::isfinite(f)) continue;
    std::string text = NumberText::RoundTrip(f);
    float back = 0;
    ASSERT_TRUE(NumberText::ParseFloat(text, back)) << text;
    ASSERT_EQ(Bits(back), Bits(f)) << text;
    int shortest = 1;
    char buf[64];
    // Raises the digit count until the C library reads the same float back. Nine significant
    // digits are enough for any finite float, so the loop ends.
    for (;; ++shortest) {
      std::snprintf(buf, sizeof buf, "%.*g", shortest, static_cast<double>(f));
      if (std::strtof(buf, nullptr) == f) break;
    }
    // Fixed layout may pad with zeros before the point ("123456790"); never more significant
    // digits than needed.
    std::string significant = text.substr(0, text.find('E'));
    // Strips the sign, the leading zeros and the point, then the trailing zeros: -0.00025 leaves
    // 25, and 123456790 leaves 12345679. A point inside, as in 1.5, stays and is passed over by
    // the digit count.
    significant.erase(0, significant.find_first_not_of("-0."));
    std::size_t end = significant.find_last_not_of("0.");
    significant = significant.substr(0, end + 1);
    int sig = 0;
    for (char c : significant) sig += c >= '0' && c <= '9';
    ASSERT_EQ(sig, shortest) << text << " vs " << buf;
  }
}

TEST(NumberText, ParseIntIsStrict) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // Surrounding blanks, a plus sign and leading zeros are accepted. Anything else next to the
  // digits fails the whole text instead of stopping at the first bad character, and a value one
  // past either limit is rejected, not clamped.
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"-17", true, -17},
      {"+8", true, 8},
      {"  12 ", true, 12},
      {"\t-3\n", true, -3},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"-", false, 0},
      {"+ 1", false, 0},
      {"1 2", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"0x10", false, 0},
      {"12abc", false, 0},
      {"１２", false, 0},  // full-width digits are not digits here
  };
  for (const Case& c : cases) {
    // 99 is the result of no case, so finding it afterwards proves that a failed parse left the
    // output alone.
    int out = 99;
    EXPECT_EQ(NumberText::ParseInt(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
  }
  long long big = 0;
  EXPECT_TRUE(NumberText::ParseInt("-9223372036854775808", big));
  EXPECT_EQ(big, std::numeric_limits<long long>::min());
  // One more than the largest long long, so the wider overload has to detect overflow as well.
  EXPECT_FALSE(NumberText::ParseInt("9223372036854775808", big));
}

TEST(NumberText, ParseFloatIsStrictAndExact) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // Too large and too small are treated differently: 1e39 fails, while 1e-50 succeeds as zero.
  // Infinity is accepted only when spelled out, so a number that overflows cannot be mistaken for
  // it.
  const Case cases[] = {
      {"6.3", true, 6.3f},
      {"-7.5", true, -7.5f},
      {"+.5", true, 0.5f},
      {"5.", true, 5.0f},
      {" 2.5e-3 ", true, 2.5e-3f},
      {"1E+07", true, 1e7f},
      {"1.5E-05", true, 1.5e-5f},
      {"100", true, 100.0f},
      {"3.4028235E+38", true, std::numeric_limits<float>::max()},
      {"1e-45", true, std::numeric_limits<float>::denorm_min()},
      {"1e-50", true, 0.0f},  // below the smallest float: rounds to zero
      {"Infinity", true, kInf},
      {"-infinity", true, -kInf},
      {"1e39", false, 0},
      {"-3.5e38", false, 0},
      {"", false, 0},
      {".", false, 0},
      {"e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"6,3", false, 0},
      {"1.2.3", false, 0},
      {"0x1p3", false, 0},
      {"inf", false, 0},
      {"1.5f", false, 0},
      {"- 1", false, 0},
  };
  for (const Case& c : cases) {
    float out = 42.0f;
    EXPECT_EQ(NumberText::ParseFloat(c.text, out), c.ok) << c.text;
    // Comparing bits shows that a failed parse left exactly 42 behind.
    EXPECT_EQ(Bits(out), Bits(c.ok ? c.value : 42.0f)) << c.text;
  }
  // Kept out of the table because NaN has many bit patterns, and the text does not say which one
  // results.
  float nan = 0;
  EXPECT_TRUE(NumberText::ParseFloat("NaN", nan));
  EXPECT_TRUE(std::isnan(nan));

  // Long random decimal texts convert exactly as the C library does in the "C" locale.
  std::mt19937 rng(99);
  for (int i = 0; i < 5000; ++i) {
    // Up to five digits before the point, a long fraction and an exponent from -45 to 34. The many
    // digits expose a parser that rounds to double first and then to float, which can round twice.
    std::string text = std::to_string(rng() % 100000) + "." + std::to_string(rng()) +
                       std::to_string(rng()) + "e" +
                       std::to_string(static_cast<int>(rng() % 80) - 45);
    float ours = 0;
    float theirs = std::strtof(text.c_str(), nullptr);
    // The largest texts come near 1e39, above the float maximum of about 3.4e38. There strtof
    // returns infinity, and ParseFloat has to report failure instead.
    ASSERT_EQ(NumberText::ParseFloat(text, ours), !std::isinf(theirs)) << text;
    if (!std::isinf(theirs)) {
      ASSERT_EQ(Bits(ours), Bits(theirs)) << text;
    }
    double ourDouble = 0;
    // The same texts all fit a double, so this parse must succeed even where the float one failed.
    ASSERT_TRUE(NumberText::ParseDouble(text, ourDouble)) << text;
    ASSERT_EQ(ourDouble, std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(NumberText, IntLists) {
  std::vector<int> list{9};
  EXPECT_TRUE(NumberText::ParseIntList("3,0,1", list));
  EXPECT_EQ(list, (std::vector<int>{3, 0, 1}));
  // Empty text is a valid list with no elements and clears the old contents, whereas a single
  // blank is rejected below.
  EXPECT_TRUE(NumberText::ParseIntList("", list));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(NumberText::ParseIntList("-5", list));
  EXPECT_EQ(list, std::vector<int>{-5});
  // One bad element rejects the whole list. In "1,99999999999" the first number is fine, yet the
  // caller's list must still hold 7, so nothing may be stored before the last element has been
  // parsed.
  for (const char* bad : {"1,,2", "1,", ",1", "1;2", "a", "1,2.5", " ", "1,99999999999"}) {
    list = {7};
    EXPECT_FALSE(NumberText::ParseIntList(bad, list)) << bad;
    EXPECT_EQ(list, std::vector<int>{7}) << bad;
  }
  EXPECT_EQ(NumberText::JoinInts({3, 0, 1}), "3,0,1");
  EXPECT_EQ(NumberText::JoinInts({}), "");
  EXPECT_EQ(NumberText::JoinInts({-1, 2147483647}), "-1,2147483647");
  // Twenty-five elements need twenty-four commas, with none at the end.
  std::vector<int> zeros(25, 0);
  EXPECT_EQ(NumberText::JoinInts(zeros), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Every text is the same whatever locale the C library and the C++ global locale are set to.
TEST(NumberText, IgnoresACommaDecimalLocale) {
  std::string savedC = std::setlocale(LC_ALL, nullptr);
  // A default-constructed locale is a copy of the current global one, so this has to come before
  // the global is replaced.
  std::locale savedCpp;
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the locale really is in force
  // The C++ global is what newly made streams use. Under a German locale they may also group
  // digits, which is why integers such as 1234567 are among the texts.
  std::locale::global(std::locale("de_DE.UTF-8"));

  std::vector<std::string> texts = {NumberText::Fixed(1234.5678, 2),
                                    NumberText::Fixed(-0.125, 2),
                                    NumberText::Float(6.3f),
                                    NumberText::Float(1.5e-5f),
                                    NumberText::Float(123456789.0f),
                                    NumberText::RoundTrip(0.1f),
                                    NumberText::D2(7),
                                    NumberText::Int(1234567),
                                    NumberText::JoinInts({1000, 2000})};
  float parsed = 0;
  double parsedDouble = 0;
  std::vector<int> list;
  bool parsedOk = NumberText::ParseFloat("6.3", parsed);
  // Tries to write to the same variable as the call before. The rejected text must leave 6.3 in
  // it, which is checked after the locales are restored.
  bool commaRejected = !NumberText::ParseFloat("6,3", parsed);
  bool doubleOk = NumberText::ParseDouble("0.25", parsedDouble);
  bool listOk = NumberText::ParseIntList("1000,2000", list);

  // The C++ locale goes back first, because setting a named global locale also calls setlocale.
  // The C locale is restored last so that its saved value is the one that stays.
  std::locale::global(savedCpp);
  std::setlocale(LC_ALL, savedC.c_str());

  EXPECT_EQ(texts, (std::vector<std::string>{"1234.57", "-0.13", "6.3", "1.5E-05", "1.234568E+08",
                                             "0.1", "07", "1234567", "1000,2000"}));
  EXPECT_TRUE(parsedOk);
  EXPECT_EQ(parsed, 6.3f);
  EXPECT_TRUE(commaRejected);
  EXPECT_TRUE(doubleOk);
  EXPECT_EQ(parsedDouble, 0.25);
  EXPECT_TRUE(listOk);
  EXPECT_EQ(list, (std::vector<int>{1000, 2000}));
}

}  // namespace
}  // namespace swarm
