/*
 * Loads the store's values and creates the two reward managers and the home pieces under the
 * canvas. The values are read first, so a bad file throws before any object exists.
 */
#include "game/scene/BuildRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "game/home/OffLineManager.h"
#include "game/home/ShopManager.h"
#include "game/scene/RewardTemplates.h"

namespace swarm {

BuildRewards::Values BuildRewards::LoadValues(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  Values v = ReadJson<Values>(asset.text, path);
  // The first pack of 0 or less stops the load, and the error names its index: 300, 0, 4000 is
  // reported as packs[1].
  for (std::size_t i = 0; i < v.packs.size(); ++i)
    if (v.packs[i] <= 0)
      throw DataError(path, "packs[" + std::to_string(i) + "]", "packs",
                      "a gem pack must hold 1 gem or more, found " + std::to_string(v.packs[i]));
  return v;
}

void BuildRewards::Build(Transform* canvas) {
  const Values values = LoadValues();
  GameObject::Create("OffLineManager")->AddComponent<OffLineManager>();
  auto* shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  shop->PriceTexts = values.PriceTexts;
  RewardTemplates::AddRandomBoxButton(canvas);
  RewardTemplates::AddGuide(canvas);
}

}  // namespace swarm
