#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace swarm {

// A TrueType font (or one face of a collection) read with stb_truetype. Sizes are em sizes in
// pixels, which is what a font size in text settings means.
class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Reads `path` and opens face `faceIndex` of it. On failure `error` names the file and what
  // was wrong, and the font stays unloaded.
  bool Load(const std::string& path, int faceIndex, std::string& error);
  bool loaded() const { return loaded_; }
  // The file's bytes and the face read from them, for a shaper that reads the font's own tables.
  const std::vector<unsigned char>& data() const { return data_; }
  int faceIndex() const { return faceIndex_; }

  struct LineMetrics {
    float ascent;   // above the baseline, positive
    float descent;  // below the baseline, positive
    float lineGap;
  };
  LineMetrics Metrics(float emPixels) const;
  // 0 when the font has no glyph for it.
  int GlyphIndex(std::uint32_t codepoint) const;
  float Advance(int glyph, float emPixels) const;
  float Kerning(int leftGlyph, int rightGlyph, float emPixels) const;

  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // offset of the bitmap's left edge from the pen
    int top = 0;   // offset of the bitmap's top edge from the baseline, y down (usually < 0)
    std::vector<std::uint8_t> coverage;
  };
  // Rasterises a glyph's coverage (an empty bitmap for blanks).
  void Rasterize(int glyph, float emPixels, Bitmap& out) const;

 private:
  struct Face;
  std::vector<unsigned char> data_;
  std::unique_ptr<Face> face_;
  int faceIndex_ = 0;
  bool loaded_ = false;
};

}  // namespace swarm
