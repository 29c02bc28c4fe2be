/*
 * Splits a label into styled runs and measures it. Setters that affect the runs only mark them
 * dirty, and runs() rebuilds them on the next read. Both preferred sizes go through one measurer
 * shared by all labels, or through Estimate, which walks the runs, when none is set.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace swarm {
namespace {
Text::Measurer gMeasurer = nullptr;

// Decodes the next UTF-8 code point (bad bytes count as one character each).
unsigned NextCodePoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the number of continuation bytes, and the mask keeps its payload bits. For
  // E4 B8 AD, extra is 2, the mask 0x0F leaves 4, and the loop builds 0x4E2D.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  unsigned cp = extra == 0 ? b : (b & (0x3Fu >> extra));
  ++i;
  // Stops at the end of the string or at a byte that is not a continuation, so a cut-off sequence
  // does not swallow the next character.
  while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  return cp;
}
}  // namespace

void Text::text(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  runsDirty_ = true;
}

void Text::fontSize(int value) {
  fontSize_ = value;
  runsDirty_ = true;
}

void Text::fontStyle(FontStyle value) {
  fontStyle_ = value;
  runsDirty_ = true;
}

void Text::supportRichText(bool value) {
  richText_ = value;
  runsDirty_ = true;
}

// The returned reference is to the cache, so its contents change when a later call rebuilds it.
const std::vector<TextRun>& Text::runs() const {
  if (!runsDirty_) return runs_;
  runsDirty_ = false;
  RichText::Style base;
  base.size = fontSize_;
  base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
  if (richText_) {
    RichText::Parse(text_, base, runs_);
  } else {
    runs_.clear();
    if (!text_.empty()) {
      TextRun run;
      run.text = text_;
      run.size = base.size;
      run.bold = base.bold;
      run.italic = base.italic;
      runs_.push_back(std::move(run));
    }
  }
  return runs_;
}

void Text::SetMeasurer(Measurer measurer) {
  gMeasurer = measurer;
}

float Text::Estimate(const Text& t, bool height) {
  if (t.text_.empty()) return 0.0f;
  float lineWidth = 0.0f, widest = 0.0f, totalHeight = 0.0f;
  int lineSize = 0;  // largest size on the current line
  auto endLine = [&] {
    widest = lineWidth > widest ? lineWidth : widest;
    // A line without glyphs takes the base font size, so blank lines still add height.
    totalHeight += static_cast<float>(lineSize ? lineSize : t.fontSize_) * t.lineSpacing_;
    lineWidth = 0.0f;
    lineSize = 0;
  };
  // Line totals carry over from run to run, because a style change does not break the line.
  for (const TextRun& run : t.runs()) {
    for (std::size_t i = 0; i < run.text.size();) {
      const unsigned cp = NextCodePoint(run.text, i);
      if (cp == '\n') {
        endLine();
        continue;
      }
      lineWidth += static_cast<float>(run.size) * (cp >= 0x2E80 ? 1.0f : 0.5f);
      lineSize = run.size > lineSize ? run.size : lineSize;
    }
  }
  // Closes the last line, which has no newline of its own. At size 14 and spacing 1, "Hi" measures
  // 14 by 14.
  endLine();
  return height ? totalHeight : widest;
}

float Text::preferredWidth() const {
  return (gMeasurer ? gMeasurer : &Estimate)(*this, false);
}

float Text::preferredHeight() const {
  return (gMeasurer ? gMeasurer : &Estimate)(*this, true);
}

}  // namespace swarm
