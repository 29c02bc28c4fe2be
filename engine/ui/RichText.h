#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

namespace swarm {

// Splits marked-up text into styled runs.
//
// Tags: <b>..</b>, <i>..</i>, <size=N>..</size> (N a positive whole number of canvas units),
// <color=V>..</color> with V "#RRGGBB", "#RRGGBBAA" (also "#RGB", "#RGBA") or a colour name
// (see NamedColor), optionally in double quotes. Tag names ignore case. A tag takes effect
// only when it is closed later with proper nesting; everything else stays in the text as
// written: unknown tags, tags with a bad value, opening tags never closed, closing tags with
// nothing to close, and tags cut off by a badly nested close ("<b><i>x</b>" shows "<i>x" in
// bold). Runs with equal style are merged and empty runs dropped.
class RichText {
 public:
  struct Style {
    int size = 14;
    bool bold = false;
    bool italic = false;
  };

  static void Parse(std::string_view text, const Style& base, std::vector<TextRun>& out);
  static std::vector<TextRun> Parse(std::string_view text, const Style& base);
  // The text as it will show: honoured tags removed, literal ones kept.
  static std::string Plain(std::string_view text);
  // aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime,
  // magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow.
  static bool NamedColor(std::string_view name, Color& out);
};

}  // namespace swarm
