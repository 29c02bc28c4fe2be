#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"
#include "render/UiFrame.h"

namespace swarm {

class CanvasBatcher;
class FontSet;
class GlyphAtlas;
class LineBreaker;
class TextShaper;

// Lays out styled text runs in a rectangle and draws them from the glyph atlas: line breaks
// at spaces, around CJK characters and between Thai and Khmer words (a word longer than the
// line breaks where it must, never inside a cluster), explicit newlines, horizontal and
// vertical alignment, line spacing, vertical truncation and best fit. Each character is drawn
// with the first font of the set that has it; text in the fallback fonts, and marks in the
// primary one, is shaped. Faux bold (a second pass one pixel over) and italic (a shear), since
// the fonts have neither. Layout buffers are kept between calls, so a steady frame does not
// allocate.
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

  TextPainter(FontSet& fonts, GlyphAtlas& atlas);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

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
    int face;  // -1: nothing to draw
    int glyph;
    float advance;  // per em pixel
  };
  struct Item {
    std::uint32_t cp;  // the character, or the first of the glyph's cluster
    int run;
    int face;  // -1: nothing to draw
    int glyph;
    float em;       // advance per em pixel
    float dx, dy;   // offset from the pen per em pixel, y up
    float advance;  // at the layout scale, pixels
    float size;     // canvas units
    bool breakAfter;
    bool newline;
    bool bold;
    bool joined;     // a later glyph of the cluster before it: a line never starts here
    bool wordStart;  // a Thai or Khmer word starts here
  };
  struct Line {
    int first;
    int end;  // one past the last item
    float width;
    float size;  // largest em size on the line, pixels
  };

  const Metric& MetricOf(std::uint32_t cp);
  void Decode(const std::vector<TextRun>& runs);
  // wordStarts_ for cps_.
  void FindWordStarts();
  // Items of the characters [begin, end) of cps_, all drawn with `face`.
  void AddSegment(int run, float size, bool bold, int face, int begin, int end, bool shaped);
  // The face of character i of cps_: a mark stays with the face of the character before it.
  int FaceAt(int i, int previousFace);
  // Lays the decoded items out at `scale` pixels per unit; returns the total height.
  float Layout(float scale, float maxWidth, bool wrap, float lineSpacing);
  float Widest() const;

  FontSet& fonts_;
  GlyphAtlas& atlas_;
  std::unique_ptr<TextShaper> shaper_;
  std::unique_ptr<LineBreaker> breaker_;
  bool metricsReady_ = false;
  int fontsRevision_ = 0;
  float ascent_ = 0.8f, lineHeight_ = 1.2f;
  std::unordered_map<std::uint32_t, Metric> metrics_;
  std::vector<Item> items_;
  std::vector<std::uint32_t> cps_;  // one run's characters
  std::vector<bool> wordStarts_;    // parallel to cps_
  std::vector<Line> lines_;
};

}  // namespace swarm
