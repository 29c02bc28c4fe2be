/*
 * Turns runs of characters into positioned glyphs and remembers the results. Shape builds a key
 * from the face and the characters, returns the cached glyphs when it has them, and otherwise lets
 * the engine fill a new entry. One of two engines is chosen at compile time: the first hands the
 * run to HarfBuzz, the second gives every character one glyph at its plain advance. Both report
 * advances and offsets per em, so one cached entry serves every text size.
 */
#include "render/TextShaper.h"

#include "render/FontSet.h"

#if SWARM_HAS_HARFBUZZ
#include <hb.h>
#endif

namespace swarm {
namespace {
// Texts differ by their numbers (timers, counts); past this many the cache starts again rather
// than grow for a whole session.
constexpr std::size_t kMaxCached = 1024;
}  // namespace

#if SWARM_HAS_HARFBUZZ

struct TextShaper::Engine {
  struct Face {
    hb_font_t* font = nullptr;
    float perUnit = 0.0f;  // em per font unit
  };
  std::vector<Face> faces;
  hb_buffer_t* buffer = hb_buffer_create();

  ~Engine() {
    for (Face& f : faces)
      if (f.font) hb_font_destroy(f.font);
    hb_buffer_destroy(buffer);
  }

  const Face& Get(const FontSet& set, int index) {
    // Growing the vector moves its elements, so the reference returned here holds only until the
    // next call.
    if (static_cast<int>(faces.size()) < set.count())
      faces.resize(static_cast<std::size_t>(set.count()));
    Face& f = faces[static_cast<std::size_t>(index)];
    if (!f.font) {
      const Font& font = set.font(index);
      // The blob borrows the font's bytes, which the font set keeps for its whole life.
      hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(font.data().data()),
                                       static_cast<unsigned>(font.data().size()),
                                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
      hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(font.faceIndex()));
      const unsigned upem = hb_face_get_upem(face);
      f.font = hb_font_create(face);
      // With the scale set to the units per em, positions come back in font units and perUnit
      // turns them into em: an advance of 512 at 1024 units per em becomes 0.5.
      hb_font_set_scale(f.font, static_cast<int>(upem), static_cast<int>(upem));
      f.perUnit = upem ? 1.0f / static_cast<float>(upem) : 0.0f;
      // The font holds its own reference to the face and the face to the blob, so only the font is
      // left for the destructor to release.
      hb_face_destroy(face);
      hb_blob_destroy(blob);
    }
    return f;
  }

  void Shape(const FontSet& set, int index, const std::uint32_t* cps, int count,
             std::vector<Glyph>& out) {
    const Face& f = Get(set, index);
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, cps, count, 0, count);
    // Clearing the buffer also reset its script and direction, so they are worked out afresh from
    // each run.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(f.font, buffer, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
    out.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
      out.push_back({static_cast<int>(info[i].codepoint), static_cast<int>(info[i].cluster),
                     pos[i].x_advance * f.perUnit, pos[i].x_offset * f.perUnit,
                     pos[i].y_offset * f.perUnit});
    }
  }
};

bool TextShaper::available() {
  return true;
}

#else

struct TextShaper::Engine {
  void Shape(const FontSet& set, int index, const std::uint32_t* cps, int count,
             std::vector<Glyph>& out) {
    const Font& font = set.font(index);
    for (int i = 0; i < count; ++i) {
      const int g = font.GlyphIndex(cps[i]);
      // A mark stays in the cluster of its base, so a line never starts with it.
      const int cluster = i > 0 && FontSet::IsMark(cps[i]) ? out.back().cluster : i;
      out.push_back({g, cluster, font.Advance(g, 1.0f), 0.0f, 0.0f});
    }
  }
};

bool TextShaper::available() {
  return false;
}

#endif

TextShaper::TextShaper(const FontSet& fonts) : fonts_(fonts), engine_(std::make_unique<Engine>()) {}
TextShaper::~TextShaper() = default;

const std::vector<TextShaper::Glyph>& TextShaper::Shape(int face, const std::uint32_t* cps,
                                                        int count) {
  // The face leads the key, so the same characters in two faces get separate entries.
  key_.assign(1, static_cast<char32_t>(face));
  for (int i = 0; i < count; ++i) key_.push_back(static_cast<char32_t>(cps[i]));
  auto it = cache_.find(key_);
  if (it != cache_.end()) return it->second;
  // This has to come before the new entry is made, or it would destroy the vector that out refers
  // to.
  if (cache_.size() >= kMaxCached) cache_.clear();
  std::vector<Glyph>& out = cache_[key_];
  if (face >= 0 && face < fonts_.count() && fonts_.font(face).loaded())
    engine_->Shape(fonts_, face, cps, count, out);
  return out;
}

}  // namespace swarm
