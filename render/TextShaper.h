#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace swarm {

class FontSet;

// Turns characters into positioned glyphs of one font. With HarfBuzz (the desktop build) this
// is real shaping: Thai marks stack over their consonant, Khmer subscripts and vowels that are
// written before the consonant take their places. Without it (a build that has no HarfBuzz)
// every character is its own glyph at its own advance. Main thread only.
class TextShaper {
 public:
  struct Glyph {
    int glyph;      // glyph index in the face
    int cluster;    // index of the first character of the glyph's cluster
    float advance;  // per em pixel
    float dx, dy;   // offset from the pen per em pixel, y up
  };

  explicit TextShaper(const FontSet& fonts);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // The glyphs of `count` characters drawn with face `face`, left to right (every script the
  // game uses runs that way), clusters in rising order. Results are kept, so a text drawn every
  // frame is shaped once; the reference is valid until the next call.
  const std::vector<Glyph>& Shape(int face, const std::uint32_t* cps, int count);

  // True when built with HarfBuzz.
  static bool available();

 private:
  struct Engine;
  const FontSet& fonts_;
  std::unique_ptr<Engine> engine_;
  std::unordered_map<std::u32string, std::vector<Glyph>> cache_;
  std::u32string key_;
};

}  // namespace swarm
