#include "game/enemies/Monster.h"

#include <climits>
#include <cmath>

namespace swarm {
namespace {

// Truncation toward zero that cannot overflow: a table with a steep growth factor and a high
// level would otherwise turn into undefined behaviour instead of a huge value.
int Truncate(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

void Monster::Level(int value) {
  level = value > 1 ? value : 1;
  // Repeated single-precision multiplication, not a power function: the designers' numbers
  // (3095 hit points at level 10, ...) come from exactly this rounding.
  float hp = static_cast<float>(default_Hp);
  float exp = static_cast<float>(default_Exp);
  float speed = default_Move_Speed;
  float coins = static_cast<float>(default_Coin_Count);
  const float hpFactor = Percent_Hp;
  const float expFactor = 1.0f + Percent_Exp;
  const float speedFactor = 1.0f + Percent_Move_Speed;
  const float coinFactor = 1.0f + Percent_Coin_Count;
  for (int step = 1; step < level; ++step) {
    const float nextHp = hp * hpFactor;
    const float nextExp = exp * expFactor;
    const float nextSpeed = speed * speedFactor;
    const float nextCoins = coins * coinFactor;
    // Once no value changes any more (factor 1, zero, infinity) the rest of the steps are no-ops.
    const bool settled = nextHp == hp && nextExp == exp && nextSpeed == speed && nextCoins == coins;
    hp = nextHp;
    exp = nextExp;
    speed = nextSpeed;
    coins = nextCoins;
    if (settled) break;
  }
  Hp = Truncate(hp);
  Exp = Truncate(exp);
  Move_Speed = speed;
  Coin_Count = Truncate(coins);
}

}  // namespace swarm
