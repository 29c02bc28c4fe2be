#pragma once

#include <string>
#include <vector>

namespace swarm {

// Number texts as the game shows and stores them. Nothing here reads the C or C++ global locale:
// the decimal point is always '.', and no digit grouping is ever used.
class NumberText {
 public:
  // "F<decimals>" text ("f0", "f1", "f2"): exactly `decimals` digits after the point (0..99),
  // rounded half away from zero on the exact binary value, so 2.5 gives "3" and 0.125 gives
  // "0.13", while 1.005 (really 1.00499999999999989...) gives "1.00". A value that rounds to zero
  // prints without a sign ("0", "0.00"), -0.0 included. NaN gives "NaN", infinities "Infinity"
  // and "-Infinity".
  static std::string Fixed(double value, int decimals);
  // "{0:d2}": at least two digits, the minus sign before them (-5 gives "-05", 123 gives "123").
  static std::string D2(int value);
  // The default text of a float: at most 7 significant digits (rounded half away from zero on
  // the exact value), trailing zeros dropped; scientific form "1.5E-05" / "1E+07" when the
  // decimal exponent is below -4 or above 6. 6.3f gives "6.3", 1/3f "0.3333333", 123456789f
  // "1.234568E+08". Zero of either sign gives "0"; NaN "NaN"; infinities "Infinity", "-Infinity".
  static std::string Float(float value);
  // The shortest text (at most 9 significant digits) that reads back as exactly this float,
  // through ParseFloat and through a double rounded to float alike (that is how JSON readers
  // read it). Same layout as Float, with scientific form from an exponent of 9 on; -0 keeps its
  // sign ("-0").
  static std::string RoundTrip(float value);
  // The same for doubles (at most 17 digits, scientific form from an exponent of 15 on).
  static std::string RoundTrip(double value);
  // "True" / "False".
  static std::string Bool(bool value);
  static std::string Int(long long value);

  // Strict parsing: optional white space around, an optional sign, decimal digits. False (and
  // `out` untouched) for anything else or a value out of range.
  static bool ParseInt(const std::string& text, int& out);
  static bool ParseInt(const std::string& text, long long& out);
  // A decimal number with '.' as the point and an optional exponent ("1.5", "-.5", "2e-3",
  // "1E+07"), white space around allowed; also "NaN" and "Infinity" (any case, signed). False
  // (and `out` untouched) for other text and for values beyond the type's range; values below
  // its smallest normal number round as usual.
  static bool ParseFloat(const std::string& text, float& out);
  static bool ParseDouble(const std::string& text, double& out);
  // "1,2,3" -> {1, 2, 3}; empty text gives an empty list. False (and `out` untouched) when any
  // item fails ParseInt, including an empty item ("1,,2", "1,").
  static bool ParseIntList(const std::string& text, std::vector<int>& out);
  // {1, 2, 3} -> "1,2,3" (no spaces, nothing after the last).
  static std::string JoinInts(const std::vector<int>& values);
};

}  // namespace swarm
