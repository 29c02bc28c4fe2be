#pragma once

#include <string>

namespace swarm {

// The text of a coin resource record (native analytics "资源模块_资源变化"): source 0, coins,
// the direction ("获取" gain, "消耗" spend), the amount, the count before and after, the reason and
// the run controller's level index.
std::string CoinRecord(const char* direction, int amount, int before, int after,
                       const char* reason);

}  // namespace swarm
