/*
 * Lays out one item of the menu bar. Awake works out three positions from the item's id, and
 * SetPosition compares the id with the selection to pick the tween target. Only the selected item
 * gets past the early returns and moves the shared background and caption.
 */
#include "game/home/UIMenuItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persist/LanguageKey.h"
#include "game/persist/LanguageManager.h"

namespace swarm {
namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kLabelSeconds = 0.3f;
constexpr float kBackHeight = 100.0f;

}  // namespace

void UIMenuItem::Awake() {
  screenWidth = 720.0f;
  // With 5 icons a slot is 720 / 6 = 120 wide. Item 2 gets b = 60 + 240 - 360 = -60, so its x is
  // -60 left of the selection, 60 right of it and 0 when selected, midway between those two slots.
  const float a = screenWidth / static_cast<float>(iconCount + 1);
  const float b = a / 2.0f + a * static_cast<float>(id) - screenWidth / 2.0f;
  pos_0 = Vector3(b, 0.0f, 0.0f);
  pos_1 = Vector3(a + b, 0.0f, 0.0f);
  pos_2 = Vector3(a / 2.0f + b, offset, 0.0f);
  if (id == 0 && back != nullptr) back->sizeDelta(Vector2(2.0f * a, kBackHeight));
}

void UIMenuItem::SetPosition(int index) {
  Transform* t = transform();
  if (id > index) {
    DOLocalMove(t, pos_1, kMoveSeconds);
    DOScale(t, centerScale, kMoveSeconds);
    return;
  }
  if (id < index) {
    DOLocalMove(t, pos_0, kMoveSeconds);
    DOScale(t, centerScale, kMoveSeconds);
    return;
  }
  DOLocalMove(t, pos_2, kMoveSeconds);
  DOScale(t, 1.0f, kMoveSeconds);
  if (back != nullptr) {
    const float depth = back->transform()->localPosition().z;
    DOLocalMove(back->transform(), Vector3(pos_2.x, 0.0f, depth), kMoveSeconds);
  }
  if (label == nullptr) return;
  Transform* l = label->transform();
  l->localScale(Vector3::zero());
  if (id >= 0 && id <= 4) {
    if (Text* text = label->GetComponent<Text>())
      text->text(LanguageManager::GetTextByKey(
          static_cast<LanguageKey>(static_cast<int>(LanguageKey::主页_7) + id)));
  }
  l->localPosition(Vector3(pos_2.x, 0.0f, 0.0f));
  DOScale(l, 1.0f, kLabelSeconds);
}

}  // namespace swarm
