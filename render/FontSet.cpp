/*
 * Maps each character to the first font, in the order added, that has a glyph for it. FaceFor
 * remembers every answer in faceOf_, misses included, until Add clears it; reported_ outlives
 * that, so a character is warned about at most once.
 */
#include "render/FontSet.h"

#include <cstdio>

#include "engine/core/Debug.h"

namespace swarm {
namespace {

bool In(std::uint32_t cp, std::uint32_t first, std::uint32_t last) {
  return cp >= first && cp <= last;
}

// Encodes one code point for the warning text: U+0E01 takes the three-byte branch and gives E0 B8
// 81.
std::string Utf8(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

}  // namespace

FontSet::FontSet() = default;
FontSet::~FontSet() = default;

bool FontSet::Add(const std::string& path, int faceIndex, std::string& error) {
  fonts_.push_back(std::make_unique<Font>());
  // The new font may cover characters remembered as missing, so old answers are dropped.
  faceOf_.clear();
  return fonts_.back()->Load(path, faceIndex, error);
}

bool FontSet::anyLoaded() const {
  for (const auto& f : fonts_)
    if (f->loaded()) return true;
  return false;
}

// Joiners and variation selectors count as invisible too, so the two tests overlap.
bool FontSet::IsMark(std::uint32_t cp) {
  return In(cp, 0x0300, 0x036F) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) ||
         In(cp, 0x20D0, 0x20FF) || In(cp, 0xFE20, 0xFE2F) || In(cp, 0xFE00, 0xFE0F) ||
         cp == 0x200C || cp == 0x200D ||
         // Thai vowel and tone marks above and below the consonant.
         cp == 0x0E31 || In(cp, 0x0E34, 0x0E3A) || In(cp, 0x0E47, 0x0E4E) ||
         // Khmer dependent vowels, signs and the subscript marker (coeng).
         In(cp, 0x17B4, 0x17D3) || cp == 0x17DD;
}

bool FontSet::IsInvisible(std::uint32_t cp) {
  return In(cp, 0x200B, 0x200F) || In(cp, 0x2060, 0x2064) || In(cp, 0xFE00, 0xFE0F) ||
         cp == 0xFEFF || cp == 0x00AD;
}

int FontSet::FaceFor(std::uint32_t cp) {
  const auto it = faceOf_.find(cp);
  if (it != faceOf_.end()) return it->second;
  int face = -1;
  // Ends at the first hit; glyph 0 means the font lacks the character or is not loaded.
  for (int i = 0; i < count() && face < 0; ++i)
    if (fonts_[static_cast<std::size_t>(i)]->GlyphIndex(cp) != 0) face = i;
  faceOf_.emplace(cp, face);
  // The insert comes last on purpose: a character looked up before any font has loaded is not
  // marked as reported, and can still be warned about after a later Add.
  if (face < 0 && !IsInvisible(cp) && anyLoaded() && reported_.insert(cp).second) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    Debug::LogWarning(std::string("text: no font has a glyph for ") + code + " \"" + Utf8(cp) +
                      "\"; it is drawn as the missing-glyph box");
  }
  return face;
}

}  // namespace swarm
