#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace swarm {

// Where a line may break inside the scripts that write no spaces between words (Thai, Lao,
// Khmer, Myanmar). With ICU (the desktop build) the breaks come from its word dictionaries;
// without it there are none, and a line that overflows breaks between two clusters instead.
// Main thread only.
class LineBreaker {
 public:
  LineBreaker();
  ~LineBreaker();
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;

  // Characters of the scripts whose words only a dictionary can find.
  static bool NeedsDictionary(std::uint32_t cp);

  // For `count` characters, each of which NeedsDictionary: the indices i (0 < i < count) of
  // the characters a new line may start with, in rising order. Results are kept; the
  // reference is valid until the next call.
  const std::vector<int>& WordStarts(const std::uint32_t* cps, int count);

  // True when built with ICU.
  static bool available();

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
  std::unordered_map<std::u32string, std::vector<int>> cache_;
  std::u32string key_;
};

}  // namespace swarm
