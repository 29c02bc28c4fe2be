#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Font.h"

namespace swarm {

// The fonts text is drawn with: the primary font, which draws every script it covers, and
// fallbacks for the scripts it lacks (Thai and Khmer). A character is drawn with the first font
// that has it; a combining mark stays with the font of the character it sits on. Main thread
// only.
class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Appends face `faceIndex` of `path`; the first font added is the primary one. A font that
  // fails to load keeps its place (so faces keep their numbers) but draws nothing; `error`
  // names the file and what was wrong.
  bool Add(const std::string& path, int faceIndex, std::string& error);

  int count() const { return static_cast<int>(fonts_.size()); }
  // Changes whenever a font is added, so lookups kept elsewhere know to start again.
  int revision() const { return count(); }
  const Font& font(int face) const { return *fonts_[static_cast<std::size_t>(face)]; }
  // The primary font (an unloaded one while none was added).
  const Font& primary() const { return fonts_.empty() ? none_ : *fonts_.front(); }
  bool anyLoaded() const;

  // The face that has `cp`, or -1 when none has it. The first time a character is found in no
  // face, a warning names it; later lookups stay quiet. Characters that draw nothing (zero-width
  // spaces and joiners, variation selectors) are never reported.
  int FaceFor(std::uint32_t cp);
  // Faces past the primary one hold complex scripts and are always shaped; the primary font is
  // shaped only where a combining mark needs placing.
  static bool Shaped(int face) { return face > 0; }

  // Marks that attach to the character before them (general category Mn/Me, Thai and Khmer
  // vowel signs included); ZWJ and ZWNJ too, which must stay in their cluster.
  static bool IsMark(std::uint32_t cp);
  // Format characters that have no glyph of their own.
  static bool IsInvisible(std::uint32_t cp);

 private:
  std::vector<std::unique_ptr<Font>> fonts_;
  Font none_;
  std::unordered_map<std::uint32_t, int> faceOf_;
  std::set<std::uint32_t> reported_;
};

}  // namespace swarm
