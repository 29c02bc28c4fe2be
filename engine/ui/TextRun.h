#pragma once

#include <string>

#include "engine/math/Color.h"

namespace swarm {

// A stretch of text with one style, as the rich-text parser splits it for the renderer.
struct TextRun {
  std::string text;
  int size = 14;  // font size in canvas units
  bool bold = false;
  bool italic = false;
  bool hasColor = false;  // a colour tag applies; otherwise the text's own colour
  Color color = Color::white();
};

inline bool operator==(const TextRun& a, const TextRun& b) {
  return a.text == b.text && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
         a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color);
}

}  // namespace swarm
