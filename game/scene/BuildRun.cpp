/*
 * Creates the run controller, copies its tuning from the values file, then hangs the curtain and
 * countdown text under the canvas and hands both to the controller. Loading is separate from
 * building, so ready-made values can be passed in without touching the file.
 */
#include "game/scene/BuildRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/MonsterInfo.h"
#include "game/frame/GameManager.h"
#include "game/scene/PanelWidgets.h"

namespace swarm {

BuildRun::Values BuildRun::LoadValues(const std::string& path) {
  const TextAsset asset = AssetFiles::Load(path);
  return ReadJson<Values>(asset.text, path);
}

GameManager* BuildRun::Build(Transform* canvas) {
  return Build(canvas, LoadValues());
}

GameManager* BuildRun::Build(Transform* canvas, const Values& values) {
  GameObject* go = GameObject::Create("GameManager");
  auto* manager = go->AddComponent<GameManager>();
  // Ordinary monsters grow with the level being played.
  MonsterInfo::levelIndexSource = [] {
    // The instance is looked up at each call, not captured here, so the source can be asked at any
    // time and gives level 0 while no manager exists.
    return GameManager::instance ? GameManager::instance->levelIndex : 0;
  };
  const ManagerValues& v = values.GameManager;
  manager->offset = v.offset;
  manager->offdis = v.offdis;
  manager->fogColor_Idle = v.fogColor_Idle;
  manager->maxSkillExp = v.maxSkillExp;
  manager->showStandPlayer = v.showStandPlayer;
  // The tuning is already copied at this point, so a controller without a canvas is still fully
  // configured.
  if (canvas == nullptr) return manager;

  GameObject* curtain = GameObject::Create("mask");
  curtain->layer(5);  // UI
  curtain->transform()->SetParent(canvas, false);
  PanelWidgets::Stretch(curtain);
  Image* mask = curtain->AddComponent<Image>();
  // White at alpha 0: even once activated, the curtain shows nothing until its alpha is raised.
  mask->color(Color(1.0f, 1.0f, 1.0f, 0.0f));
  // It covers the screen while the countdown runs and the hero is still steered.
  mask->raycastTarget(false);
  const CountdownValues& c = values.timeLabel;
  Text* label = PanelWidgets::AddLabel(curtain->transform(), "timeLabel", "", c.fontSize,
                                       Vector2(0.5f, 0.5f), c.size, c.position);
  label->color(c.color);
  curtain->SetActive(false);
  manager->mask = mask;
  manager->timeLabel = label;
  return manager;
}

}  // namespace swarm
