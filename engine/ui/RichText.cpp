/*
 * Parsing runs in three steps: the text is cut into literals and recognised tags, closing tags are
 * paired with opening ones, and a stack of styles is then replayed over the tokens to build runs.
 * Tokens view the caller's text, so it must stay alive during the parse. A tag that finds no
 * partner is emitted from its source text, which is how malformed markup stays visible.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace swarm {
namespace {

enum class Tag { Bold, Italic, Size, Color };
enum class Kind { Literal, Open, Close };

// A tag token keeps its full source, brackets included, so that it can be shown as written if it
// stays unmatched. The size and color fields carry meaning just for opening tags of those kinds.
struct Token {
  Kind kind = Kind::Literal;
  Tag tag = Tag::Bold;
  std::string_view source;
  int size = 0;
  Color color;
  bool matched = false;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool TagNamed(std::string_view name, Tag& out) {
  if (EqualsIgnoreCase(name, "b"))
    out = Tag::Bold;
  else if (EqualsIgnoreCase(name, "i"))
    out = Tag::Italic;
  else if (EqualsIgnoreCase(name, "size"))
    out = Tag::Size;
  else if (EqualsIgnoreCase(name, "color"))
    out = Tag::Color;
  else
    return false;
  return true;
}

bool ParseSize(std::string_view v, int& out) {
  // Six digits at most keep n within 999999, so the multiplication below cannot overflow. Signs,
  // spaces and units fail the digit test, and zero is refused after the loop.
  if (v.empty() || v.size() > 6) return false;
  int n = 0;
  for (char ch : v) {
    if (ch < '0' || ch > '9') return false;
    n = n * 10 + (ch - '0');
  }
  if (n <= 0) return false;
  out = n;
  return true;
}

// Reads the tag between '<' and '>' (exclusive); false when it is not a tag we honour.
bool ReadTag(std::string_view body, Token& t) {
  if (body.empty()) return false;
  if (body[0] == '/') {
    t.kind = Kind::Close;
    return TagNamed(body.substr(1), t.tag);
  }
  t.kind = Kind::Open;
  // Without '=' the position is npos, and substr then takes the whole body as the name.
  const std::size_t eq = body.find('=');
  if (!TagNamed(body.substr(0, eq), t.tag)) return false;
  const bool needsValue = t.tag == Tag::Size || t.tag == Tag::Color;
  // Bold and italic must come without a value, size and color with one: "size" and "b=1" are both
  // refused.
  if (eq == std::string_view::npos) return !needsValue;
  if (!needsValue) return false;
  std::string_view value = body.substr(eq + 1);
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (t.tag == Tag::Size) return ParseSize(value, t.size);
  if (!value.empty() && value[0] == '#') {
    auto c = Color::FromHex(value);
    if (!c) return false;
    t.color = *c;
    return true;
  }
  return RichText::NamedColor(value, t.color);
}

// Literal text is not copied while scanning; literalStart marks where the pending stretch began,
// and flush emits it when a tag or the end is reached. A '<' that starts no valid tag just stays
// inside that stretch.
void Tokenize(std::string_view text, std::vector<Token>& tokens) {
  std::size_t literalStart = 0;
  std::size_t i = 0;
  auto flush = [&](std::size_t end) {
    if (end > literalStart) {
      Token lit;
      lit.source = text.substr(literalStart, end - literalStart);
      tokens.push_back(lit);
    }
  };
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i + 1);
    const std::size_t nextOpen = text.find('<', i + 1);
    Token t;
    // Another '<' before the next '>' makes this one literal. In "1 < 2 <b>" the first '<' is
    // passed over and the tag is still recognised.
    if (close != std::string_view::npos &&
        (nextOpen == std::string_view::npos || close < nextOpen) &&
        ReadTag(text.substr(i + 1, close - i - 1), t)) {
      // The text before the tag has to be emitted first to keep the tokens in order.
      flush(i);
      t.source = text.substr(i, close - i + 1);
      tokens.push_back(t);
      i = close + 1;
      literalStart = i;
    } else {
      ++i;
    }
  }
  flush(text.size());
}

// Keeps a stack of open tag indices and searches it from the top for the closing tag's kind. For
// "<b><i>x</b></i>" the close of b skips i, pairs with b and empties the stack, so the later close
// of i finds nothing. Matched pairs therefore nest strictly, which Parse relies on when it pops
// styles.
void Match(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    Token& t = tokens[k];
    if (t.kind == Kind::Open) {
      open.push_back(k);
    } else if (t.kind == Kind::Close) {
      std::size_t depth = open.size();
      while (depth > 0 && tokens[open[depth - 1]].tag != t.tag) --depth;
      if (depth == 0) continue;  // nothing to close: stays literal
      tokens[open[depth - 1]].matched = true;
      t.matched = true;
      open.resize(depth - 1);  // tags opened inside and never closed stay literal
    }
  }
}

struct RunStyle {
  int size;
  bool bold;
  bool italic;
  bool hasColor;
  Color color;
};

// The colour values are compared just when both sides have one, so a leftover value in an
// uncoloured style cannot split a run.
bool SameStyle(const RunStyle& a, const TextRun& r) {
  return a.size == r.size && a.bold == r.bold && a.italic == r.italic && a.hasColor == r.hasColor &&
         (!a.hasColor || a.color == r.color);
}

}  // namespace

// Names ignore case, and out is left unchanged when the name is unknown.
bool RichText::NamedColor(std::string_view name, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {
      {"aqua", Color::FromBytes(0, 255, 255)},        {"black", Color::FromBytes(0, 0, 0)},
      {"blue", Color::FromBytes(0, 0, 255)},          {"brown", Color::FromBytes(165, 42, 42)},
      {"cyan", Color::FromBytes(0, 255, 255)},        {"darkblue", Color::FromBytes(0, 0, 160)},
      {"fuchsia", Color::FromBytes(255, 0, 255)},     {"green", Color::FromBytes(0, 128, 0)},
      {"grey", Color::FromBytes(128, 128, 128)},      {"gray", Color::FromBytes(128, 128, 128)},
      {"lightblue", Color::FromBytes(173, 216, 230)}, {"lime", Color::FromBytes(0, 255, 0)},
      {"magenta", Color::FromBytes(255, 0, 255)},     {"maroon", Color::FromBytes(128, 0, 0)},
      {"navy", Color::FromBytes(0, 0, 128)},          {"olive", Color::FromBytes(128, 128, 0)},
      {"orange", Color::FromBytes(255, 165, 0)},      {"purple", Color::FromBytes(128, 0, 128)},
      {"red", Color::FromBytes(255, 0, 0)},           {"silver", Color::FromBytes(192, 192, 192)},
      {"teal", Color::FromBytes(0, 128, 128)},        {"white", Color::FromBytes(255, 255, 255)},
      {"yellow", Color::FromBytes(255, 255, 0)},
  };
  for (const Named& n : kNames)
    if (EqualsIgnoreCase(name, n.name)) {
      out = n.color;
      return true;
    }
  return false;
}

void RichText::Parse(std::string_view text, const Style& base, std::vector<TextRun>& out) {
  out.clear();
  std::vector<Token> tokens;
  Tokenize(text, tokens);
  Match(tokens);

  std::vector<RunStyle> styles;
  // The base style stays at the bottom: a matched close has a matched open before it, so the stack
  // is not emptied.
  styles.push_back({base.size, base.bold, base.italic, false, Color::white()});
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    const RunStyle& s = styles.back();
    // Neighbouring pieces of equal style share a run: "a<b></b>b" gives the single run "ab".
    if (out.empty() || !SameStyle(s, out.back())) {
      TextRun run;
      run.size = s.size;
      run.bold = s.bold;
      run.italic = s.italic;
      run.hasColor = s.hasColor;
      run.color = s.hasColor ? s.color : Color::white();
      out.push_back(std::move(run));
    }
    out.back().text.append(piece.data(), piece.size());
  };
  for (const Token& t : tokens) {
    if (t.kind == Kind::Literal || !t.matched) {
      append(t.source);
      continue;
    }
    if (t.kind == Kind::Close) {
      // Returns to the enclosing style and not to the base: "<size=20>a<size=30>b</size>c</size>"
      // gives sizes 20, 30 and 20.
      styles.pop_back();
      continue;
    }
    // Starts from a copy of the current style, so nested tags add up, as with bold inside a
    // colour.
    RunStyle s = styles.back();
    switch (t.tag) {
      case Tag::Bold:
        s.bold = true;
        break;
      case Tag::Italic:
        s.italic = true;
        break;
      case Tag::Size:
        s.size = t.size;
        break;
      case Tag::Color:
        s.hasColor = true;
        s.color = t.color;
        break;
    }
    styles.push_back(s);
  }
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Style& base) {
  std::vector<TextRun> out;
  Parse(text, base, out);
  return out;
}

std::string RichText::Plain(std::string_view text) {
  std::string plain;
  // The base style does not matter here, because it affects how text is split into runs and not
  // which characters remain.
  for (const TextRun& r : Parse(text, Style{})) plain += r.text;
  return plain;
}

}  // namespace swarm
