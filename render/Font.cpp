/*
 * Opens one face of a font file with stb_truetype and answers metric, glyph and bitmap queries
 * from it, scaled so that one em is the given pixel size. Load comes first: it fills data_, and
 * the face then reads its tables from those bytes, so data_ must not change while the face is in
 * use. STBTT_STATIC keeps the library's functions private to this file.
 */
#include "render/Font.h"

#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace swarm {

struct Font::Face {
  stbtt_fontinfo info;
};

Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

bool Font::Load(const std::string& path, int faceIndex, std::string& error) {
  // Cleared first, so a failed reload leaves the font unloaded even if an earlier one worked.
  loaded_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "font file " + path + " cannot be opened";
    return false;
  }
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype is given no length, so a file too short for a header is turned away before it
  // reads one.
  if (data_.size() < 12) {
    error = "font file " + path + " is too short to be a font";
    return false;
  }
  const int faces = stbtt_GetNumberOfFonts(data_.data());
  if (faces <= 0 || faceIndex < 0 || faceIndex >= faces) {
    error = "font file " + path + " has no face " + std::to_string(faceIndex) + " (it has " +
            std::to_string(faces < 0 ? 0 : faces) + ")";
    return false;
  }
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), faceIndex);
  if (offset < 0 || !stbtt_InitFont(&face_->info, data_.data(), offset)) {
    error = "font file " + path + ": face " + std::to_string(faceIndex) + " cannot be read";
    return false;
  }
  faceIndex_ = faceIndex;
  loaded_ = true;
  return true;
}

Font::LineMetrics Font::Metrics(float px) const {
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&face_->info, &a, &d, &g);
  const float s = stbtt_ScaleForMappingEmToPixels(&face_->info, px);
  // Font files store descent as a negative number, hence the sign change: at scale 0.02, -200
  // units become 4 pixels.
  return {a * s, -d * s, g * s};
}

int Font::GlyphIndex(std::uint32_t codepoint) const {
  // An unloaded font answers 0 here, which lets FontSet::FaceFor pass over it; the other queries
  // need a loaded face.
  return loaded_ ? stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) : 0;
}

float Font::Advance(int glyph, float px) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
  return advance * stbtt_ScaleForMappingEmToPixels(&face_->info, px);
}

float Font::Kerning(int left, int right, float px) const {
  return stbtt_GetGlyphKernAdvance(&face_->info, left, right) *
         stbtt_ScaleForMappingEmToPixels(&face_->info, px);
}

void Font::Rasterize(int glyph, float px, Bitmap& out) const {
  const float s = stbtt_ScaleForMappingEmToPixels(&face_->info, px);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, glyph, s, s, &x0, &y0, &x1, &y1);
  out.width = x1 > x0 ? x1 - x0 : 0;
  out.height = y1 > y0 ? y1 - y0 : 0;
  out.left = x0;
  out.top = y0;
  // Rows are packed without padding, so the stride given below is the width itself.
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  if (out.width && out.height)
    stbtt_MakeGlyphBitmap(&face_->info, out.coverage.data(), out.width, out.height, out.width, s, s,
                          glyph);
}

}  // namespace swarm
