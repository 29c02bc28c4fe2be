#pragma once

namespace swarm {

// The font files text is drawn with on the desktop, from Debian's packages (scripts/packages.sh):
// WenQuanYi Micro Hei (fonts-wqy-microhei) draws Latin with Vietnamese, Chinese, Japanese kana
// and Hangul; Noto Sans Thai and Noto Sans Khmer (fonts-noto-core) the two scripts it lacks.
// The first is the primary font, the rest are fallbacks in this order.
struct SystemFont {
  const char* path;
  int face;  // face index inside a collection
};

inline constexpr SystemFont kSystemFonts[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansKhmer-Regular.ttf", 0},
};

}  // namespace swarm
