/*
 * Reads command-line numbers in two stages: a character scan decides whether the whole text has
 * the allowed shape, then NumberText converts it and the range is checked. The out parameter is
 * written only on success; a refusal fills in the reason instead. The int and float overloads go
 * through the wide ones.
 */
#include "apps/sim/CliNumber.h"

#include <cmath>

#include "engine/data/NumberText.h"

namespace swarm::sim {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

bool LooksInt(const std::string& t) {
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  // Refuses the empty text (0 == 0) and a lone "-" (1 == 1).
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (!Digit(t[i])) return false;
  return true;
}

bool LooksReal(const std::string& t) {
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  std::size_t digits = 0;
  while (i < t.size() && Digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Digit(t[i])) ++i, ++digits;
  }
  // Digits on either side of the point count together, so "5." and ".25" pass while "-", "." and
  // "e5" stop here.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t from = i;
    while (i < t.size() && Digit(t[i])) ++i;
    // An exponent mark needs digits after it: "2e" and "2e+" are refused.
    if (i == from) return false;
  }
  return i == t.size();
}

std::string Shown(const std::string& text) {
  return text.empty() ? "nothing" : "\"" + text + "\"";
}

}  // namespace

bool CliNumber::Int(const std::string& text, long long min, long long max, long long& out,
                    std::string& why) {
  long long value = 0;
  const bool read = LooksInt(text) && NumberText::ParseInt(text, value);
  if (!read || value < min || value > max) {
    why = "expected a whole number from " + NumberText::Int(min) + " to " + NumberText::Int(max) +
          ", found " + Shown(text);
    return false;
  }
  out = value;
  return true;
}

bool CliNumber::Int(const std::string& text, int min, int max, int& out, std::string& why) {
  long long value = 0;
  // The long long value selects the wide overload; passing out here would call this same function
  // again. Both bounds are ints, so the cast below cannot lose anything.
  if (!Int(text, min, max, value, why)) return false;
  out = static_cast<int>(value);
  return true;
}

bool CliNumber::Real(const std::string& text, double min, double max, double& out,
                     std::string& why) {
  double value = 0.0;
  const bool read = LooksReal(text) && NumberText::ParseDouble(text, value) && std::isfinite(value);
  if (!read || !(value >= min && value <= max)) {
    why = "expected a number from " + NumberText::RoundTrip(min) + " to " +
          NumberText::RoundTrip(max) + ", found " + Shown(text);
    return false;
  }
  out = value;
  return true;
}

bool CliNumber::Real(const std::string& text, double min, double max, float& out,
                     std::string& why) {
  double value = 0.0;
  // The range is checked on the double, before it is rounded to float.
  if (!Real(text, min, max, value, why)) return false;
  out = static_cast<float>(value);
  return true;
}

bool CliNumber::IsOption(const std::string& text) {
  return text.size() >= 2 && text[0] == '-' && text[1] == '-';
}

}  // namespace swarm::sim
