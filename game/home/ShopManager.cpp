/*
 * Publishes the live shop component through a static pointer and answers price lookups by index;
 * an index outside PriceTexts gives an empty string.
 */
#include "game/home/ShopManager.h"

#include "engine/core/Debug.h"

namespace swarm {

ShopManager* ShopManager::instance = nullptr;

void ShopManager::Awake() {
  instance = this;
}

void ShopManager::OnDestroy() {
  // Another instance may have replaced this one in its own Awake; its pointer must survive.
  if (instance == this) instance = nullptr;
}

void ShopManager::Buy(int index, const std::function<void()>& /*callback*/) {
  MLog::Log("购买商品==>" + std::to_string(index));
}

std::string ShopManager::PriceText(int index) const {
  if (index < 0 || index >= static_cast<int>(PriceTexts.size())) return "";
  return PriceTexts[static_cast<std::size_t>(index)];
}

}  // namespace swarm
