#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/Font.h"
#include "render/FontSet.h"
#include "render/Texture.h"

namespace swarm {

// Glyph coverage baked on demand into one R8 texture, at a few bucketed pixel sizes, so only
// the glyphs a frame actually shows are ever rasterised. When the atlas fills up it is wiped at
// the start of the next frame and refilled with what is on screen then.
class GlyphAtlas {
 public:
  struct Glyph {
    float u0, v0, u1, v1;
    float left, top, width, height;  // pixels at the baked size; top is y-down from the baseline
    float advance;
    int index;  // the font's glyph index (for kerning)
  };

  explicit GlyphAtlas(const FontSet& fonts) : fonts_(fonts) {}
  void Init(int size = 2048);

  // The em size glyphs are baked at for a wanted one: exact when small, coarser steps as it
  // grows, so a tween of a text's scale does not bake a new set every frame.
  static int BakeSize(float emPixels);
  // Glyph `glyph` of face `face` of the font set, rasterised now if new; null when the face
  // draws nothing or the atlas is full for this frame.
  const Glyph* Get(int face, int glyph, int bakeSize);
  // Wipes the atlas if it overflowed during the previous frame.
  void BeginFrame();

  const Texture& texture() const { return texture_; }
  const FontSet& fonts() const { return fonts_; }
  int glyphCount() const { return static_cast<int>(glyphs_.size()); }
  int resets() const { return resets_; }

 private:
  void Reset();

  const FontSet& fonts_;
  Texture texture_;
  int size_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool overflowed_ = false;
  int resets_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  Font::Bitmap scratch_;
};

}  // namespace swarm
