#include "engine/data/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

namespace swarm {
namespace {

// A float's exact decimal value has at most 112 significant digits (2^-149 * (2^24 - 1)), so
// printf with this many is exact and our own rounding sees the true value.
constexpr int kFloatExactDigits = 120;
constexpr int kMaxDecimals = 99;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Significant digits of |value| (finite) as printf's %e gives them with `count` digits (rounded to
// nearest), written to `digits` without a point; returns the decimal exponent of the first digit.
// Only ASCII digits and the 'e' are read from printf's text, so whatever decimal point the current
// locale prints is skipped.
int ScientificDigits(double value, int count, char* digits) {
  char buf[kFloatExactDigits + 48];
  std::snprintf(buf, sizeof buf, "%.*e", count - 1, std::fabs(value));
  const char* p = buf;
  int n = 0;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p) && n < count) digits[n++] = *p;
  }
  int exponent = 0;
  bool negative = false;
  if (*p == 'e') ++p;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  for (; IsDigit(*p); ++p) exponent = exponent * 10 + (*p - '0');
  return negative ? -exponent : exponent;
}

// Rounds digits[0..n) to `keep` digits, half away from zero (the digits are exact, so a '5'
// with anything after it, or nothing after it, both round up). Returns the exponent change (1 when
// 9.99 became 10.0, whose digits then read "1000...").
int RoundDigits(char* digits, int n, int keep) {
  if (keep >= n || digits[keep] < '5') return 0;
  for (int i = keep - 1; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return 0;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  return 1;
}

int StripTrailingZeros(const char* digits, int n) {
  while (n > 1 && digits[n - 1] == '0') --n;
  return n;
}

// Lays out significant digits like .NET's "G" format: fixed-point for exponents -4 ..
// fixedBelow - 1, else "d.dddE+XX" with at least two exponent digits.
std::string Layout(bool negative, const char* digits, int n, int exponent, int fixedBelow) {
  std::string out;
  if (negative) out += '-';
  if (exponent >= -4 && exponent < fixedBelow) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out.append(digits, static_cast<std::size_t>(n));
    } else {
      int whole = exponent + 1;
      for (int i = 0; i < whole; ++i) out += i < n ? digits[i] : '0';
      if (n > whole) {
        out += '.';
        out.append(digits + whole, static_cast<std::size_t>(n - whole));
      }
    }
    return out;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out.append(digits + 1, static_cast<std::size_t>(n - 1));
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += NumberText::Int(magnitude);
  return out;
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string_view Trim(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return std::string_view(text).substr(b, e - b);
}

bool EqualsIgnoreCase(std::string_view a, const char* b) {
  std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

template <class T>
bool ParseSigned(const std::string& text, T& out) {
  std::string_view s = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return false;
  using U = unsigned long long;
  const U limit =
      negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  U magnitude = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
    U digit = static_cast<U>(s[i] - '0');
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // Negating in the unsigned domain keeps the most negative value well defined.
  out = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
  return true;
}

// Checks the number's grammar ourselves and lets a classic-locale stream do the conversion: the
// stream rounds correctly and, unlike strtod, ignores the global locale.
template <class F>
bool ParseReal(const std::string& text, F& out) {
  std::string_view s = Trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string_view word = s.substr(i);
  if (EqualsIgnoreCase(word, "nan")) {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  if (EqualsIgnoreCase(word, "infinity")) {
    out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  std::size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != s.size()) return false;

  std::istringstream in{std::string(s)};
  in.imbue(std::locale::classic());
  F value = 0;
  in >> value;
  if (in.fail()) {
    // Overflow fails in every library; libc++ also flags results below the smallest normal
    // number, which are fine here.
    if (!(std::isfinite(value) && std::fabs(value) < std::numeric_limits<F>::min())) return false;
  } else if (in.peek() != std::char_traits<char>::eof()) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

std::string NumberText::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  // With 2d+18 printed decimals, printf's own rounding can never carry a value across the
  // half-way point at decimal d+1 (a double that is not exactly on it lies at least
  // ~5.5 * 10^-(2d+18) away), so "digit d+1 >= 5" decides exactly as the exact value would.
  const int printed = 2 * decimals + 18;
  char buf[400 + 2 * kMaxDecimals + 48];
  std::snprintf(buf, sizeof buf, "%.*f", printed, std::fabs(value));

  std::string whole;
  std::string fraction;
  const char* p = buf;
  for (; IsDigit(*p); ++p) whole += *p;
  for (; *p != '\0'; ++p) {
    if (IsDigit(*p)) fraction += *p;
  }
  fraction.resize(static_cast<std::size_t>(printed), '0');

  std::string digits = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
  bool up = fraction[static_cast<std::size_t>(decimals)] >= '5';
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  std::size_t wholeCount = digits.size() - static_cast<std::size_t>(decimals);
  std::string intPart = digits.substr(0, wholeCount);
  std::size_t firstNonZero = intPart.find_first_not_of('0');
  intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

  bool nonZero = digits.find_first_not_of('0') != std::string::npos;
  std::string out;
  if (value < 0 && nonZero) out += '-';
  out += intPart;
  if (decimals > 0) {
    out += '.';
    out += digits.substr(wholeCount);
  }
  return out;
}

std::string NumberText::D2(int value) {
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::string digits = Int(magnitude);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string NumberText::Float(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0f) return "0";
  char digits[kFloatExactDigits];
  // Twelve correctly rounded digits decide the rounding at the 8th digit unless digits 8..12
  // read 49999 or 50000, where only the exact value can tell a tie from a near miss.
  int exponent = ScientificDigits(value, 12, digits);
  if (std::memcmp(digits + 7, "49999", 5) == 0 || std::memcmp(digits + 7, "50000", 5) == 0) {
    exponent = ScientificDigits(value, kFloatExactDigits, digits);
  }
  exponent += RoundDigits(digits, 12, 7);
  int n = StripTrailingZeros(digits, 7);
  return Layout(value < 0, digits, n, exponent, 7);
}

std::string NumberText::RoundTrip(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
  char digits[10];
  for (int count = 1;; ++count) {
    int exponent = ScientificDigits(value, count, digits);
    int n = StripTrailingZeros(digits, count);
    std::string text = Layout(value < 0, digits, n, exponent, 9);
    float viaFloat = 0;
    double viaDouble = 0;
    // Nine digits always read back, so the loop ends there at the latest.
    if (count >= 9 || (ParseFloat(text, viaFloat) && viaFloat == value &&
                       ParseDouble(text, viaDouble) && static_cast<float>(viaDouble) == value)) {
      return text;
    }
  }
}

std::string NumberText::RoundTrip(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";
  char digits[18];
  for (int count = 1;; ++count) {
    int exponent = ScientificDigits(value, count, digits);
    int n = StripTrailingZeros(digits, count);
    std::string text = Layout(value < 0, digits, n, exponent, 15);
    double back = 0;
    if (count >= 17 || (ParseDouble(text, back) && back == value)) return text;
  }
}

std::string NumberText::Bool(bool value) {
  return value ? "True" : "False";
}

std::string NumberText::Int(long long value) {
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  char buf[24];
  int i = sizeof buf;
  do {
    buf[--i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) buf[--i] = '-';
  return std::string(buf + i, sizeof buf - static_cast<std::size_t>(i));
}

bool NumberText::ParseInt(const std::string& text, int& out) {
  return ParseSigned(text, out);
}

bool NumberText::ParseInt(const std::string& text, long long& out) {
  return ParseSigned(text, out);
}

bool NumberText::ParseFloat(const std::string& text, float& out) {
  return ParseReal(text, out);
}

bool NumberText::ParseDouble(const std::string& text, double& out) {
  return ParseReal(text, out);
}

bool NumberText::ParseIntList(const std::string& text, std::vector<int>& out) {
  std::vector<int> values;
  if (!text.empty()) {
    std::size_t start = 0;
    while (true) {
      std::size_t comma = text.find(',', start);
      std::size_t end = comma == std::string::npos ? text.size() : comma;
      int value = 0;
      if (!ParseInt(text.substr(start, end - start), value)) return false;
      values.push_back(value);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  out = std::move(values);
  return true;
}

std::string NumberText::JoinInts(const std::vector<int>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += Int(values[i]);
  }
  return out;
}

}  // namespace swarm
