/*
 * Blends colours with a clamped factor and turns hex text into colours. FromHex does all the
 * parsing, and TryParseHex wraps it for callers that want to keep their old value on failure.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace swarm {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  text.remove_prefix(1);
  size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 255 and is overwritten only when the text has a fourth channel.
  int channels[4] = {0, 0, 0, 255};
  bool shortForm = n <= 4;
  size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    if (shortForm) {
      int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 repeats the digit, since d * 17 is d * 16 + d: 8 gives 136 (0x88) and f
      // gives 255.
      channels[i] = d * 17;  // "#f80" means "#ff8800"
    } else {
      int hi = HexDigit(text[2 * i]);
      int lo = HexDigit(text[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i] = hi * 16 + lo;
    }
  }
  return FromBytes(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                   static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

bool Color::TryParseHex(std::string_view text, Color& out) {
  std::optional<Color> parsed = FromHex(text);
  if (!parsed) return false;
  out = *parsed;
  return true;
}

}  // namespace swarm
