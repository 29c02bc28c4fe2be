/*
 * Keeps the menu bar and the panel stack in step both ways. A click goes through MenuClicked to
 * SortIcon, which swaps the top page and has Place move the items. Update looks at the stack each
 * frame, so a page that came up by another way moves the selection without a further push.
 * TopPageIndex decides both whether the bar shows and whether a swap may happen.
 */
#include "game/home/UIMenu.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/BasePanel.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/UIMenuItem.h"

namespace swarm {

void UIMenu::Awake() {
  group = GetComponent<CanvasGroup>();
  if (group == nullptr) group = gameObject()->AddComponent<CanvasGroup>();
}

void UIMenu::Start() {
  index = 2;
  SortIcon();
  Handle<UIMenu> self(this);
  for (std::size_t i = 0; i < items.size(); ++i) {
    GameObject* item = items[i].get();
    Button* button = item != nullptr ? item->GetComponent<Button>() : nullptr;
    if (button == nullptr) continue;
    const int ind = static_cast<int>(i);
    button->onClick.Add([self, ind] {
      if (UIMenu* menu = self.get()) menu->MenuClicked(ind);
    });
  }
}

void UIMenu::Update() {
  const int top = TopPageIndex();
  ShowBar(top >= 0);
  if (top >= 0 && top != index) {
    index = top;
    Place();
  }
  if (Input::GetKeyDown(KeyCode::S)) SortIcon();
}

void UIMenu::MenuClicked(int ind) {
  index = ind;
  SortIcon();
}

void UIMenu::SortIcon() {
  if (index < 0 || index >= static_cast<int>(types.size())) {
    MLog::LogWarning("UIMenu: no page for item " + std::to_string(index));
    return;
  }
  if (TopPageIndex() >= 0) {
    UIManager& ui = UIManager::Instance();
    // The old page goes first, so the new one takes its place; a push alone would make the stack
    // deeper with each choice.
    ui.PopPanel();
    ui.PushPanel(types[static_cast<std::size_t>(index)]);
  }
  Place();
}

int UIMenu::TopPageIndex() const {
  UIManager& ui = UIManager::Instance();
  BasePanel* top = ui.TopPanel();
  if (top == nullptr) return -1;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const auto it = ui.panelDict.find(types[i]);
    if (it != ui.panelDict.end() && it->second.get() == top) return static_cast<int>(i);
  }
  return -1;
}

void UIMenu::Place() {
  for (const Handle<GameObject>& h : items)
    if (GameObject* item = h.get())
      if (UIMenuItem* menuItem = item->GetComponent<UIMenuItem>()) menuItem->SetPosition(index);
}

void UIMenu::ShowBar(bool show) {
  // Called each frame, so it touches the group only on a change; shown_ starts true, matching a
  // bar that is visible at first.
  if (show == shown_ || group == nullptr) return;
  shown_ = show;
  group->alpha(show ? 1.0f : 0.0f);
  group->blocksRaycasts(show);
  group->interactable(show);
}

}  // namespace swarm
