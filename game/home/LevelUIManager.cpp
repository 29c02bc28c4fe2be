/*
 * Lends out level labels. GetUI takes the label that has been free longest or builds one, and the
 * label's own Hide returns it to the end of the list through Recovery. Labels in use are not
 * tracked, so one that is never hidden never becomes reusable.
 */
#include "game/home/LevelUIManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/home/LevelUI.h"

namespace swarm {

LevelUIManager* LevelUIManager::_instance = nullptr;

void LevelUIManager::Awake() {
  _instance = this;
}

void LevelUIManager::OnDestroy() {
  // Cleared only by the registered instance, so a replacement that has already registered is kept.
  if (_instance == this) _instance = nullptr;
}

LevelUIManager::~LevelUIManager() {
  if (_instance == this) _instance = nullptr;
}

LevelUI* LevelUIManager::GetUI(int lv, bool isLocked) {
  const Color& color = isLocked ? locked : def;
  while (!levelUIs.empty()) {
    LevelUI* ui = levelUIs.front().get();
    // Removed before the null test, so dead handles leave the list and the loop ends.
    levelUIs.erase(levelUIs.begin());
    if (ui == nullptr) continue;  // destroyed by someone else
    ui->Show(lv, isLocked, color);
    return ui;
  }
  const Prefab* prefab = Resources::LoadPrefab(kTemplatePath);
  GameObject* go = prefab != nullptr ? Instantiate(prefab, canvas) : nullptr;
  LevelUI* ui = go != nullptr ? go->GetComponent<LevelUI>() : nullptr;
  if (ui == nullptr) {
    MLog::LogWarning("LevelUIManager: no level label template at UI/LevelUI");
    return nullptr;
  }
  // Set once per label and kept through reuse; the handle lets a label outlive the manager.
  Handle<LevelUIManager> self(this);
  ui->Init([self](LevelUI* label) {
    if (LevelUIManager* m = self.get()) m->Recovery(label);
  });
  ui->Show(lv, isLocked, color);
  return ui;
}

void LevelUIManager::Recovery(LevelUI* ui) {
  if (ui == nullptr) return;
  for (const Handle<LevelUI>& free : levelUIs)
    if (free.get() == ui) return;
  levelUIs.emplace_back(ui);
}

}  // namespace swarm
