/*
 * Keeps a stack of handles to the open panels and one reusable object per panel type. A push asks
 * GetPanel for the object, which tries the live one, then the preloaded template, then the
 * registered path, and stacks it only after OnEnter has run. Each look at the top first sweeps out
 * handles whose object is gone. Templates registered before the first Instance() call are
 * preloaded; later ones are loaded when first needed.
 */
#include "game/frame/UIManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/frame/BasePanel.h"

namespace swarm {
namespace {
std::unique_ptr<UIManager>& Slot() {
  static std::unique_ptr<UIManager> manager;
  return manager;
}
}  // namespace

UIManager& UIManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new UIManager());
  return *slot;
}

void UIManager::ResetInstance() {
  Slot().reset();
}

// Paths are filled for values 0 to 21. End (22) gets none, so GetPanel(End) finds no path, logs an
// error and returns null.
UIManager::UIManager() {
  const int count = static_cast<int>(UIPanelType::End);
  for (int i = 0; i < count; ++i) {
    const auto type = static_cast<UIPanelType>(i);
    panelPathDict[type] = PanelTypePath(type);
  }
  // All at once, before any panel is shown, so later pushes cost no loading.
  for (int i = 0; i < count; ++i) {
    const auto type = static_cast<UIPanelType>(i);
    // A failed load leaves no entry, and that gap is what makes GetPanel try the path again.
    if (const Prefab* prefab = Resources::LoadPrefab(panelPathDict[type]))
      panelMemory[type] = *prefab;
  }
}

Transform* UIManager::CanvasTransform() {
  Transform* t = canvasTransform.get();
  if (!t || t->gameObject()->destroyed()) {
    GameObject* found = Scene::current() ? GameObject::Find("Canvas") : nullptr;
    canvasTransform = found ? found->transform() : nullptr;
  }
  return canvasTransform.get();
}

void UIManager::DropDeadPanels() {
  panelStac.erase(std::remove_if(panelStac.begin(), panelStac.end(),
                                 [](const Handle<BasePanel>& h) {
                                   BasePanel* p = h.get();
                                   return !p || p->gameObject()->destroyed();
                                 }),
                  panelStac.end());
}

BasePanel* UIManager::TopPanel() {
  DropDeadPanels();
  return panelStac.empty() ? nullptr : panelStac.back().get();
}

bool UIManager::PushPanel(UIPanelType panelType) {
  // Held as a handle because the callbacks and GetPanel below may run code that destroys this
  // panel.
  Handle<BasePanel> top = TopPanel();
  if (BasePanel* t = top.get()) {
    // Tested before OnPause, so a refusal changes nothing. The match works one way only: with
    // "BuffPanel(Clone)" on top, BuffPanelGem is still accepted.
    if (t->gameObject()->name().find(PanelTypeName(panelType)) != std::string::npos) return false;
    t->OnPause();
  }
  BasePanel* panel = GetPanel(panelType);
  if (!panel) {
    if (BasePanel* t = top.get()) t->OnResume();
    return false;
  }
  Handle<BasePanel> entered(panel);
  panel->OnEnter();
  // GetPanel can return the top panel itself when its object's name lacks the type name. It gets
  // no second place then.
  if (top.get() && top.get() == entered.get()) return false;
  // OnEnter may have destroyed the panel (only other code does that; the stack skips it then).
  if (!entered.get()) return false;
  panelStac.push_back(entered);
  return true;
}

void UIManager::PopPanel() {
  DropDeadPanels();
  if (panelStac.empty()) return;
  Handle<BasePanel> top = panelStac.back();
  // Popped before OnExit, so code called from there already sees the panel below as the top.
  panelStac.pop_back();
  if (BasePanel* p = top.get()) p->OnExit();
  if (BasePanel* next = TopPanel()) next->OnResume();
}

BasePanel* UIManager::GetPanel(UIPanelType panelType) {
  auto live = panelDict.find(panelType);
  if (live != panelDict.end()) {
    BasePanel* p = live->second.get();
    if (p && !p->gameObject()->destroyed()) return p;
  }
  const std::string name = PanelTypeName(panelType);
  auto memory = panelMemory.find(panelType);
  if (memory == panelMemory.end()) {
    // Registered after the manager was made (a late boot step, or a test).
    auto path = panelPathDict.find(panelType);
    const Prefab* prefab =
        path != panelPathDict.end() ? Resources::LoadPrefab(path->second) : nullptr;
    if (!prefab) {
      Debug::LogError("UIManager: no panel template for " + name);
      return nullptr;
    }
    memory = panelMemory.emplace(panelType, *prefab).first;
  }
  Transform* parent = CanvasTransform();
  if (!parent)
    Debug::LogError("UIManager: no \"Canvas\" in the scene; " + name + " is made at the root");
  GameObject* go = Instantiate(memory->second, parent);
  BasePanel* panel = go ? go->GetComponent<BasePanel>() : nullptr;
  if (!panel) {
    Debug::LogError("UIManager: the template of " + name + " has no BasePanel");
    // Without this the unusable copy would stay in the scene with nothing pointing to it.
    if (go) Destroy(go);
    return nullptr;
  }
  panelDict[panelType] = panel;
  return panel;
}

}  // namespace swarm
