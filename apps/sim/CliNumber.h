#pragma once

#include <string>

namespace swarm::sim {

// Strict numbers for the command line. A value is taken only when the whole text is the number
// and it lies in the stated range: no blanks, no trailing junk ("10x"), no "inf" or "nan", nothing
// that overflows on the way (99999999999 is not read as 1215752191). Every refusal says what
// was expected and what was found, for the caller to put after the option's name.
class CliNumber {
 public:
  // An optional '-' and decimal digits.
  static bool Int(const std::string& text, long long min, long long max, long long& out,
                  std::string& why);
  static bool Int(const std::string& text, int min, int max, int& out, std::string& why);
  // A finite decimal number: an optional '-', digits with an optional '.' part and an optional
  // exponent ("0.5", "2e3", ".25").
  static bool Real(const std::string& text, double min, double max, double& out, std::string& why);
  static bool Real(const std::string& text, double min, double max, float& out, std::string& why);

  // True for a value that is really the next option ("--json"): an option never takes
  // another option as its value.
  static bool IsOption(const std::string& text);

  CliNumber() = delete;
};

}  // namespace swarm::sim
