#include "game/frame/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace swarm {

void BasePanel::Awake() {
  EnsureCanvas();
}

CanvasGroup* BasePanel::EnsureCanvas() {
  // Also reached before Awake: a panel whose template was built inactive is entered before it
  // ever woke up.
  if (!canvas) {
    canvas = GetComponent<CanvasGroup>();
    if (!canvas) canvas = gameObject()->AddComponent<CanvasGroup>();
  }
  return canvas;
}

void BasePanel::OnEnter() {
  gameObject()->SetActive(true);
  EnsureCanvas()->blocksRaycasts(true);
  transform()->SetAsLastSibling();
}

void BasePanel::OnPause() {
  EnsureCanvas()->blocksRaycasts(false);
}

void BasePanel::OnResume() {
  EnsureCanvas()->blocksRaycasts(true);
}

void BasePanel::OnExit() {
  EnsureCanvas()->blocksRaycasts(false);
  gameObject()->SetActive(false);
  transform()->SetAsFirstSibling();
}

}  // namespace swarm
