#include "render/TextPainter.h"

#include <cmath>

#include "render/CanvasBatcher.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/LineBreaker.h"
#include "render/TextShaper.h"

namespace swarm {
namespace {

// The lead byte tells how many continuation bytes follow and how many of its own bits count. For
// E4 B8 AD, extra is 2 and the mask 0x0F, so cp goes 4, 0x138, 0x4E2D. A stray or cut-off sequence
// yields the bits read so far. i moves at least one byte per call, which ends Decode's loop; it
// must be inside s on entry.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  std::uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
  ++i;
  while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  return cp;
}

// Faux bold draws a second copy this far to the right.
float BoldShift(float px) {
  // 48 px shifts by 2 and 36 px by 1.5; at 24 px or less the shift stays one whole pixel.
  return px > 24.0f ? px / 24.0f : 1.0f;
}

bool IsCjk(std::uint32_t cp) {
  return cp >= 0x2E80;
}
bool IsSpace(std::uint32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0x3000;
}
// Closing punctuation never starts a line.
bool NoBreakBefore(std::uint32_t cp) {
  switch (cp) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ':':
    case ';':
    case ')':
    case ']':
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF09:
      return true;
    default:
      return false;
  }
}

}  // namespace

TextPainter::TextPainter(FontSet& fonts, GlyphAtlas& atlas)
    : fonts_(fonts),
      atlas_(atlas),
      shaper_(std::make_unique<TextShaper>(fonts)),
      breaker_(std::make_unique<LineBreaker>()) {}

TextPainter::~TextPainter() = default;

float TextPainter::lineHeightPerEm() {
  if (!metricsReady_) {
    metricsReady_ = true;
    const Font& font = fonts_.primary();
    if (font.loaded()) {
      const Font::LineMetrics m = font.Metrics(1.0f);
      ascent_ = m.ascent;
      lineHeight_ = m.ascent + m.descent + m.lineGap;
      if (lineHeight_ <= 0.0f) lineHeight_ = 1.2f;
    }
  }
  return lineHeight_;
}

const TextPainter::Metric& TextPainter::MetricOf(std::uint32_t cp) {
  auto it = metrics_.find(cp);
  if (it != metrics_.end()) return it->second;
  Metric m{-1, 0, 0.5f};
  const Font& primary = fonts_.primary();
  if (cp < 0x20) {
    // Controls draw nothing; a newline's advance is dropped by the layout.
    m.glyph = primary.GlyphIndex(cp);
    if (primary.loaded()) m.advance = primary.Advance(m.glyph, 1.0f);
  } else if (FontSet::IsInvisible(cp)) {
    m.advance = 0.0f;
  } else if (fonts_.anyLoaded()) {
    m.face = fonts_.FaceFor(cp);
    // A character no font has shows the primary font's missing-glyph box (glyph 0).
    if (m.face < 0 && primary.loaded()) m.face = 0;
    if (m.face >= 0) {
      const Font& font = fonts_.font(m.face);
      m.glyph = font.GlyphIndex(cp);
      m.advance = font.Advance(m.glyph, 1.0f);
    }
  } else {
    m.advance = IsCjk(cp) ? 1.0f : 0.5f;
  }
  return metrics_.emplace(cp, m).first->second;
}

int TextPainter::FaceAt(int i, int previousFace) {
  const std::uint32_t cp = cps_[static_cast<std::size_t>(i)];
  if (previousFace >= 0 && (FontSet::IsInvisible(cp) ||
                            (FontSet::IsMark(cp) && fonts_.font(previousFace).GlyphIndex(cp))))
    return previousFace;
  return MetricOf(cp).face;
}

void TextPainter::AddSegment(int run, float size, bool bold, int face, int begin, int end,
                             bool shaped) {
  if (!shaped) {
    for (int i = begin; i < end; ++i) {
      const std::uint32_t cp = cps_[static_cast<std::size_t>(i)];
      const Metric& m = MetricOf(cp);
      items_.push_back({cp, run, m.face, m.glyph, m.advance, 0.0f, 0.0f, 0.0f, size, false,
                        cp == '\n', bold, false, wordStarts_[static_cast<std::size_t>(i)]});
    }
    return;
  }
  const std::vector<TextShaper::Glyph>& glyphs =
      shaper_->Shape(face, cps_.data() + begin, end - begin);
  int cluster = -1;
  for (const TextShaper::Glyph& g : glyphs) {
    const int at = begin + g.cluster;
    const bool joined = g.cluster == cluster;
    cluster = g.cluster;
    items_.push_back({cps_[static_cast<std::size_t>(at)], run, face, g.glyph, g.advance, g.dx, g.dy,
                      0.0f, size, false, false, bold, joined,
                      !joined && wordStarts_[static_cast<std::size_t>(at)]});
  }
}

void TextPainter::FindWordStarts() {
  const int n = static_cast<int>(cps_.size());
  wordStarts_.assign(cps_.size(), false);
  // Per stretch of the scripts that write no spaces: a dictionary knows their words.
  for (int a = 0; a < n;) {
    if (!LineBreaker::NeedsDictionary(cps_[static_cast<std::size_t>(a)])) {
      ++a;
      continue;
    }
    int b = a + 1;
    while (b < n && LineBreaker::NeedsDictionary(cps_[static_cast<std::size_t>(b)])) ++b;
    for (int k : breaker_->WordStarts(cps_.data() + a, b - a))
      wordStarts_[static_cast<std::size_t>(a + k)] = true;
    a = b;
  }
}

void TextPainter::Decode(const std::vector<TextRun>& runs) {
  items_.clear();
  if (fontsRevision_ != fonts_.revision()) {
    fontsRevision_ = fonts_.revision();
    metrics_.clear();
    metricsReady_ = false;
  }
  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const std::string& t = runs[r].text;
    cps_.clear();
    for (std::size_t i = 0; i < t.size();) {
      const std::uint32_t cp = NextCodePoint(t, i);
      if (cp != '\r') cps_.push_back(cp);
    }
    const int n = static_cast<int>(cps_.size());
    FindWordStarts();
    const float size = static_cast<float>(runs[r].size > 0 ? runs[r].size : 1);
    const bool bold = runs[r].bold;
    // Segments of one face; spaces and newlines stand alone, so the primary font's Latin and
    // CJK text keeps its own advances and only what needs it goes through the shaper.
    for (int i = 0; i < n;) {
      const std::uint32_t cp = cps_[static_cast<std::size_t>(i)];
      const int face = MetricOf(cp).face;
      int j = i + 1;
      bool marks = false;
      if (face >= 0 && cp != '\n' && !IsSpace(cp)) {
        while (j < n) {
          const std::uint32_t next = cps_[static_cast<std::size_t>(j)];
          if (next == '\n' || IsSpace(next) || FaceAt(j, face) != face) break;
          marks = marks || FontSet::IsMark(next);
          ++j;
        }
      }
      AddSegment(r, size, bold, face, i, j, face >= 0 && (FontSet::Shaped(face) || marks));
      i = j;
    }
  }
  // A line may break after a space, on either side of a CJK character unless the next one
  // is closing punctuation, and before a Thai or Khmer word; never inside a cluster.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::uint32_t cp = items_[i].cp;
    const Item* next = i + 1 < items_.size() ? &items_[i + 1] : nullptr;
    if (next && next->joined) continue;
    const std::uint32_t ncp = next ? next->cp : 0;
    items_[i].breakAfter =
        ((IsSpace(cp) || IsCjk(cp) || (ncp && IsCjk(ncp))) && !(ncp && NoBreakBefore(ncp))) ||
        (next && next->wordStart);
  }
}

float TextPainter::Layout(float scale, float maxWidth, bool wrap, float lineSpacing) {
  lines_.clear();
  const float lh = lineHeightPerEm();
  const int n = static_cast<int>(items_.size());
  // An empty line takes the size of the newline that ends it (or of the text's last item).
  auto push = [&](int first, int end, float width) {
    float size = 0.0f;
    for (int i = first; i < end; ++i) size = items_[i].size > size ? items_[i].size : size;
    if (size == 0.0f) size = end < n ? items_[end].size : (n ? items_[n - 1].size : 14.0f);
    lines_.push_back({first, end, width, size * scale});
  };
  int first = 0;
  float width = 0.0f;
  float ink = 0.0f;    // width up to the last non-space: trailing spaces never align a line
  int lastBreak = -1;  // the line may break after this item
  float inkAtBreak = 0.0f;
  for (int i = 0; i < n; ++i) {
    Item& it = items_[i];
    if (it.newline) {
      it.advance = 0.0f;
      push(first, i, ink);
      first = i + 1;
      width = ink = 0.0f;
      lastBreak = -1;
      continue;
    }
    const float px = it.size * scale;
    it.advance = it.em * px + (it.bold && !it.joined ? BoldShift(px) : 0.0f);
    const bool space = IsSpace(it.cp);
    // Spaces may hang past the edge; anything else that does not fit starts a new line (a
    // cluster's later glyphs stay on the line of its first).
    if (wrap && maxWidth > 0.0f && i > first && !space && !it.joined &&
        width + it.advance > maxWidth + 0.01f) {
      if (lastBreak >= first) {
        push(first, lastBreak + 1, inkAtBreak);
        first = lastBreak + 1;
        width = ink = 0.0f;
        for (int k = first; k < i; ++k) {
          width += items_[k].advance;
          if (!IsSpace(items_[k].cp)) ink = width;
        }
      } else {
        push(first, i, ink);
        first = i;
        width = ink = 0.0f;
      }
      lastBreak = -1;
    }
    width += it.advance;
    if (!space) ink = width;
    if (it.breakAfter) {
      lastBreak = i;
      inkAtBreak = ink;
    }
  }
  push(first, n, ink);
  float total = 0.0f;
  for (const Line& l : lines_) total += l.size * lh * lineSpacing;
  return total;
}

float TextPainter::Widest() const {
  float w = 0.0f;
  for (const Line& l : lines_) w = l.width > w ? l.width : w;
  return w;
}

float TextPainter::Measure(const std::vector<TextRun>& runs, float lineSpacing, bool height,
                           float wrapWidth) {
  if (runs.empty()) return 0.0f;
  Decode(runs);
  const float total = Layout(1.0f, wrapWidth, wrapWidth > 0.0f, lineSpacing);
  return height ? total : Widest();
}

void TextPainter::Draw(CanvasBatcher& batch, const Block& b, const UiFrame& frame,
                       float pixelsPerUnit, const Vector2& offset, const Color* override) {
  if (!b.runs || b.runs->empty() || pixelsPerUnit <= 0.0f) return;
  const std::vector<TextRun>& runs = *b.runs;
  Decode(runs);
  float scale = pixelsPerUnit;
  float total = Layout(scale, frame.width, b.wrap, b.lineSpacing);
  if (b.bestFit && b.fontSize > 0) {
    // The largest size in [min, max] whose layout fits the rect.
    int lo = b.bestFitMin > 0 ? b.bestFitMin : 1, hi = b.bestFitMax >= lo ? b.bestFitMax : lo;
    int best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const float s = pixelsPerUnit * mid / b.fontSize;
      const float h = Layout(s, frame.width, b.wrap, b.lineSpacing);
      if (h <= frame.height + 0.5f && (b.wrap || Widest() <= frame.width + 0.5f)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    scale = pixelsPerUnit * best / b.fontSize;
    total = Layout(scale, frame.width, b.wrap, b.lineSpacing);
  }
  const float lh = lineHeightPerEm();
  int lineCount = static_cast<int>(lines_.size());
  if (b.truncate) {
    // Lines that would end below the rect are dropped (the first always stays).
    float h = 0.0f;
    int keep = 0;
    for (const Line& l : lines_) {
      h += l.size * lh * b.lineSpacing;
      if (h > frame.height + 0.5f && keep > 0) break;
      ++keep;
    }
    lineCount = keep;
    total = 0.0f;
    for (int i = 0; i < keep; ++i) total += lines_[i].size * lh * b.lineSpacing;
  }
  const float hf = HorizontalFraction(b.alignment), vf = VerticalFraction(b.alignment);
  float top = frame.height - (frame.height - total) * vf;
  const bool snap = frame.axisAligned();
  for (int li = 0; li < lineCount; ++li) {
    const Line& line = lines_[li];
    const float advance = line.size * lh * b.lineSpacing;
    // The line box is advance high; its glyphs sit centred in it by the font's own ascent.
    const float baseline = top - (advance - line.size * lh) * 0.5f - line.size * ascent_;
    top -= advance;
    float pen = (frame.width - line.width) * hf;
    for (int i = line.first; i < line.end; ++i) {
      const Item& it = items_[i];
      if (it.newline) continue;
      if (IsSpace(it.cp) || it.face < 0) {
        pen += it.advance;
        continue;
      }
      const TextRun& run = runs[it.run];
      const float px = it.size * scale;
      const int bake = GlyphAtlas::BakeSize(px);
      const GlyphAtlas::Glyph* g = atlas_.Get(it.face, it.glyph, bake);
      if (g && g->width > 0.0f) {
        const float k = px / bake;
        float x0 = pen + it.dx * px + g->left * k + offset.x;
        float yTop = baseline + it.dy * px - g->top * k + offset.y;
        const bool exact = snap && std::fabs(k - 1.0f) < 1e-3f;
        if (exact) {
          // Whole pixels keep small text crisp when nothing rotates it.
          const Vector2 at = frame.At(x0, yTop);
          x0 += std::round(at.x) - at.x;
          yTop += std::round(at.y) - at.y;
        }
        const float x1 = x0 + g->width * k, yBottom = yTop - g->height * k;
        const float shear = run.italic ? 0.2f : 0.0f;
        Color c;
        if (override) {
          c = *override;
        } else if (run.hasColor) {
          c = run.color;
          c.a *= b.alpha;
        } else {
          c = b.color;
        }
        const int passes = run.bold ? 2 : 1;
        const float boldShift = BoldShift(px);
        for (int pass = 0; pass < passes; ++pass) {
          const float dx = pass * boldShift;
          const Vector2 p[4] = {frame.At(x0 + dx + shear * (yBottom - baseline), yBottom),
                                frame.At(x1 + dx + shear * (yBottom - baseline), yBottom),
                                frame.At(x1 + dx + shear * (yTop - baseline), yTop),
                                frame.At(x0 + dx + shear * (yTop - baseline), yTop)};
          const Vector2 uv[4] = {{g->u0, g->v1}, {g->u1, g->v1}, {g->u1, g->v0}, {g->u0, g->v0}};
          // Snapped and unscaled, each texel covers one pixel unless shear or a fractional
          // bold shift moves it.
          batch.Quad(&atlas_.texture(), p, uv, c, exact && shear == 0.0f && dx == std::round(dx));
        }
      }
      pen += it.advance;
    }
  }
}

}  // namespace swarm
