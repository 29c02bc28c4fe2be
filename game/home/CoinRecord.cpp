/*
 * Joins a coin change into one comma-separated line; a gain of 50 from 100 at level 3 gives
 * "0,金币,获取,50,100,150,reason,3".
 */
#include "game/home/CoinRecord.h"

#include "game/frame/GameManager.h"

namespace swarm {

std::string CoinRecord(const char* direction, int amount, int before, int after,
                       const char* reason) {
  // Without a registered GameManager the level is written as 0.
  const int level = GameManager::instance != nullptr ? GameManager::instance->levelIndex : 0;
  return std::string("0,金币,") + direction + "," + std::to_string(amount) + "," +
         std::to_string(before) + "," + std::to_string(after) + "," + reason + "," +
         std::to_string(level);
}

}  // namespace swarm
