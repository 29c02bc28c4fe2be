#include "game/enemies/MonsterGroup.h"

#include "engine/data/NumberText.h"

namespace swarm {

std::string MonsterGroup::CoinText(const std::vector<int>& coins) {
  return NumberText::JoinInts(coins);
}

bool MonsterGroup::ReadCoinText(const std::string& text, std::vector<int>& coins) {
  // Designers type these on phones and Chinese keyboards, which give the full-width comma.
  static const std::string kFullWidthComma = "\xEF\xBC\x8C";
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kFullWidthComma.size(), kFullWidthComma) == 0) {
      plain += ',';
      i += kFullWidthComma.size();
    } else {
      plain += text[i++];
    }
  }
  return NumberText::ParseIntList(plain, coins);
}

}  // namespace swarm
