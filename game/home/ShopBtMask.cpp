/*
 * Shows the mask on enabling, then polls ShopManager until a price exists and stops polling by
 * clearing show.
 */
#include "game/home/ShopBtMask.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/home/ShopManager.h"

namespace swarm {

void ShopBtMask::OnEnable() {
  if (GameObject* m = mask.get()) m->SetActive(true);
  timer = 0.0f;
  show = true;
}

void ShopBtMask::Update() {
  if (!show) return;
  timer += Time::unscaledDeltaTime();
  if (timer < kPeriod) return;
  // Restarted before the price is looked at, so an unsuccessful look waits another full kPeriod.
  timer = 0.0f;
  const ShopManager* shop = ShopManager::instance;
  if (shop == nullptr || shop->PriceText(buttonIndex).empty()) return;
  if (GameObject* m = mask.get()) m->SetActive(false);
  show = false;
}

void ShopBtMask::OnDisable() {
  if (GameObject* m = mask.get()) m->SetActive(false);
}

}  // namespace swarm
