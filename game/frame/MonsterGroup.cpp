#include "game/frame/MonsterGroup.h"

#include "engine/data/NumberText.h"

namespace swarm {

std::string MonsterGroup::CoinText(const std::vector<int>& coins) {
  return NumberText::JoinInts(coins);
}

bool MonsterGroup::ReadCoinText(const std::string& text, std::vector<int>& coins) {
  // Designers type these on phones and Chinese keyboards, which give the full-width comma.
  static const std::string kFullWidthComma = "\xEF\xBC\x8C";
  std::string plain = text;
  for (std::size_t at = plain.find(kFullWidthComma); at != std::string::npos;
       at = plain.find(kFullWidthComma, at + 1)) {
    plain.replace(at, kFullWidthComma.size(), ",");
  }
  return NumberText::ParseIntList(plain, coins);
}

}  // namespace swarm
