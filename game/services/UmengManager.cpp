/*
 * Keeps the latest wrapper to wake in Instance until that one is destroyed, and discards every
 * event name.
 */
#include "game/services/UmengManager.h"

namespace swarm {

UmengManager* UmengManager::Instance = nullptr;

void UmengManager::Awake() {
  Instance = this;
}

void UmengManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UmengManager::SendEvent(const std::string& /*eventName*/) {}

}  // namespace swarm
