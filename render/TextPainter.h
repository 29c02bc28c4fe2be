#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"
#include "render/UiFrame.h"

namespace swarm {

class CanvasBatcher;
class Font;
class GlyphAtlas;

// Lays out styled text runs in a rectangle and draws them from the glyph atlas: line breaks
// at spaces and around CJK characters (a word longer than the line breaks where it must),
// explicit newlines, horizontal and vertical alignment, line spacing, vertical truncation and
// best fit. Faux bold (a second pass one pixel over) and italic (a shear), since the one font
// has neither. Layout buffers are kept between calls, so a steady frame does not allocate.
class TextPainter {
 public:
  struct Block {
    const std::vector<TextRun>* runs = nullptr;
    Color color = Color::white();  // colour of untagged runs, alpha included
    float alpha = 1.0f;            // multiplies the alpha of colour-tagged runs
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    int fontSize = 14;
    int bestFitMin = 10;
    int bestFitMax = 40;
  };

  TextPainter(const Font& font, GlyphAtlas& atlas) : font_(font), atlas_(atlas) {}

  // Size in canvas units of the text at its own sizes: the widest line, or the total height.
  // `wrapWidth` > 0 wraps lines at that width first.
  float Measure(const std::vector<TextRun>& runs, float lineSpacing, bool height,
                float wrapWidth = 0.0f);
  // Draws the block in `frame` (pixels) at `pixelsPerUnit` screen pixels per canvas unit.
  // `offset` (pixels, along the frame's axes) and `override` serve shadow and outline copies:
  // with an override every glyph takes that colour.
  void Draw(CanvasBatcher& batch, const Block& block, const UiFrame& frame, float pixelsPerUnit,
            const Vector2& offset = {}, const Color* override = nullptr);

  // Line height (ascent + descent + gap) per em.
  float lineHeightPerEm();

 private:
  struct Metric {
    int glyph;
    float advance;  // per em pixel
  };
  struct Item {
    std::uint32_t cp;
    int run;
    float advance;  // at the layout scale, pixels
    float size;     // canvas units
    bool breakAfter;
    bool newline;
    bool bold;
  };
  struct Line {
    int first;
    int end;  // one past the last item
    float width;
    float size;  // largest em size on the line, pixels
  };

  const Metric& MetricOf(std::uint32_t cp);
  void Decode(const std::vector<TextRun>& runs);
  // Lays the decoded items out at `scale` pixels per unit; returns the total height.
  float Layout(float scale, float maxWidth, bool wrap, float lineSpacing);
  float Widest() const;

  const Font& font_;
  GlyphAtlas& atlas_;
  bool metricsReady_ = false;
  float ascent_ = 0.8f, lineHeight_ = 1.2f;
  std::unordered_map<std::uint32_t, Metric> metrics_;
  std::vector<Item> items_;
  std::vector<Line> lines_;
};

}  // namespace swarm
