#include "game/frame/BackKey.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/frame/BasePanel.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"

namespace swarm {

bool BackKey::Closes(UIPanelType type) {
  switch (type) {
    case UIPanelType::PausePanel:
    case UIPanelType::RemoveADPanel:
    case UIPanelType::SkillPanel:
    case UIPanelType::EquPanel:
    case UIPanelType::PetPanel:
    case UIPanelType::ShopPanel:
    case UIPanelType::OffLinePanel:
      return true;
    default:
      return false;
  }
}

void BackKey::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  UIManager& ui = UIManager::Instance();
  BasePanel* top = ui.TopPanel();
  if (top == nullptr) {
    Platform::application().Quit();
    return;
  }
  if (top->OnBackKey()) return;
  // A page object is shared by every place of its type, so its type is the entry that holds it.
  for (const auto& [type, panel] : ui.panelDict) {
    if (panel.get() != top) continue;
    if (type == UIPanelType::HomePanel) {
      Platform::application().Quit();
    } else if (Closes(type)) {
      ui.PopPanel();
      // A page the menu bar put in the home page's place would leave nothing behind it.
      if (ui.TopPanel() == nullptr) ui.PushPanel(UIPanelType::HomePanel);
    }
    return;
  }
}

}  // namespace swarm
