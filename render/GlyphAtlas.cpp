/*
 * Packs glyph bitmaps into one texture in rows, left to right and then downwards, and remembers
 * where each one went. Get bakes what is missing; once something does not fit, it serves only
 * glyphs already stored until BeginFrame wipes the atlas.
 */
#include "render/GlyphAtlas.h"

#include <cmath>

namespace swarm {
namespace {
constexpr int kPad = 2;
}

void GlyphAtlas::Init(int size) {
  size_ = size;
  texture_.Create(size, size, nullptr, Texture::Format::R8);
  Reset();
}

// Frees every stored Glyph, so pointers from Get must not be kept past BeginFrame.
void GlyphAtlas::Reset() {
  glyphs_.clear();
  shelfX_ = kPad;
  shelfY_ = kPad;
  shelfHeight_ = 0;
  overflowed_ = false;
}

void GlyphAtlas::BeginFrame() {
  if (!overflowed_) return;
  ++resets_;
  Reset();
}

// Rounds up in steps of 1, 2, 4, then 8: 8.2 gives 9, 21 gives 22, 49 gives 52, 100 gives 104.
int GlyphAtlas::BakeSize(float px) {
  int p = static_cast<int>(std::ceil(px));
  if (p < 6) p = 6;
  if (p <= 20) return p;
  if (p <= 48) return (p + 1) / 2 * 2;
  if (p <= 96) return (p + 3) / 4 * 4;
  if (p > 192) return 192;
  return (p + 7) / 8 * 8;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(int face, int index, int bakeSize) {
  const std::uint64_t key = (static_cast<std::uint64_t>(face) << 48) |
                            (static_cast<std::uint64_t>(bakeSize) << 32) |
                            static_cast<std::uint32_t>(index);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return &it->second;
  if (face < 0 || face >= fonts_.count() || overflowed_) return nullptr;
  const Font& font = fonts_.font(face);
  if (!font.loaded()) return nullptr;
  font.Rasterize(index, static_cast<float>(bakeSize), scratch_);
  const int w = scratch_.width, h = scratch_.height;
  // With size 2048, a 20-wide glyph at x 2030 would need 2052, so it starts a new row.
  if (shelfX_ + w + kPad > size_) {
    shelfX_ = kPad;
    shelfY_ += shelfHeight_ + kPad;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPad > size_) {
    overflowed_ = true;
    return nullptr;
  }
  // Blanks upload nothing but are still stored for their advance.
  if (w && h) texture_.Update(shelfX_, shelfY_, w, h, scratch_.coverage.data());
  const float inv = 1.0f / static_cast<float>(size_);
  Glyph g{shelfX_ * inv,
          shelfY_ * inv,
          (shelfX_ + w) * inv,
          (shelfY_ + h) * inv,
          static_cast<float>(scratch_.left),
          static_cast<float>(scratch_.top),
          static_cast<float>(w),
          static_cast<float>(h),
          font.Advance(index, static_cast<float>(bakeSize)),
          index};
  shelfX_ += w + kPad;
  if (h > shelfHeight_) shelfHeight_ = h;
  return &glyphs_.emplace(key, g).first->second;
}

}  // namespace swarm
