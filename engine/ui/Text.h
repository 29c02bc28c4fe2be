#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace swarm {

// A text label. The renderer lays out runs() inside the rect with the alignment, wrapping
// and best-fit settings below; font names are resolved by the renderer ("" is its default
// font, which covers the CJK range).
class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void text(const std::string& value);
  const std::string& font() const { return font_; }
  void font(const std::string& name) { font_ = name; }
  int fontSize() const { return fontSize_; }
  void fontSize(int value);
  FontStyle fontStyle() const { return fontStyle_; }
  void fontStyle(FontStyle value);
  float lineSpacing() const { return lineSpacing_; }
  void lineSpacing(float value) { lineSpacing_ = value; }
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor value) { alignment_ = value; }
  bool supportRichText() const { return richText_; }
  void supportRichText(bool value);
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void horizontalOverflow(HorizontalWrapMode value) { hWrap_ = value; }
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void verticalOverflow(VerticalWrapMode value) { vWrap_ = value; }
  // Best fit: the renderer shrinks (or grows) the size within [min, max] to fit the rect.
  bool resizeTextForBestFit() const { return bestFit_; }
  void resizeTextForBestFit(bool value) { bestFit_ = value; }
  int resizeTextMinSize() const { return bestFitMin_; }
  void resizeTextMinSize(int value) { bestFitMin_ = value; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void resizeTextMaxSize(int value) { bestFitMax_ = value; }

  // The styled runs of the text (rich-text tags applied when supportRichText), parsed again
  // only after the text or its base style changed.
  const std::vector<TextRun>& runs() const;

  // Size estimates for layout without font data: an average glyph is half the font size wide
  // (a full size for characters beyond U+2E80, the CJK range), lines are size x lineSpacing
  // high. Front ends with real metrics may replace the measurer.
  using Measurer = float (*)(const Text& text, bool height);
  static void SetMeasurer(Measurer measurer);
  float preferredWidth() const;
  float preferredHeight() const;

  DrawKind drawKind() const override { return DrawKind::Text; }

 private:
  static float Estimate(const Text& text, bool height);

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  mutable std::vector<TextRun> runs_;
  mutable bool runsDirty_ = true;
};

}  // namespace swarm
