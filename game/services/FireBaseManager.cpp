#include "game/services/FireBaseManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/NumberText.h"

namespace swarm {
namespace {
// A handle: the object goes with its scene, and a later scene makes a new one.
Handle<FireBaseManager> gInstance;
}  // namespace

FireBaseManager* FireBaseManager::Existing() {
  return gInstance.get();
}

FireBaseManager* FireBaseManager::Instance() {
  if (FireBaseManager* existing = gInstance.get()) return existing;
  auto* manager = GameObject::Create("FireBase")->AddComponent<FireBaseManager>();
  gInstance = manager;
  return manager;
}

void FireBaseManager::OnDestroy() {
  if (gInstance.get() == this) gInstance.reset();
}

void FireBaseManager::Revenue_Tag(double revenue) {
  revenueHanded += revenue;
  batches += 1;
  lastRevenue = revenue;
  MLog::Log("Revenue_Tag " + NumberText::RoundTrip(revenue));
}

}  // namespace swarm
