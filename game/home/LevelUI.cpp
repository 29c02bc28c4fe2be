/*
 * Fills, places and releases one pooled level label. Init stores the release callback, Show and
 * UpdateSize switch the label on, and Hide gives it back.
 */
#include "game/home/LevelUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace swarm {

void LevelUI::Init(std::function<void(LevelUI*)> action) {
  callback = std::move(action);
}

void LevelUI::Show(int level, bool locked, const Color& color) {
  if (text_Level != nullptr) text_Level->text("Lv." + std::to_string(level + 1));
  if (GameObject* lock = Unlock.get()) lock->SetActive(locked);
  if (image_Back != nullptr) image_Back->color(color);
  gameObject()->SetActive(true);
}

void LevelUI::UpdateSize(const Vector3& screenPosition, const Vector3& scale) {
  // Activates as well, so a call after Hide would bring back a label its callback has already
  // released.
  gameObject()->SetActive(true);
  if (RectTransform* rect = RectTransform::Of(gameObject()))
    RectTransformUtility::SetScreenPosition(rect, Vector2(screenPosition.x, screenPosition.y));
  // Only x is tested: (-1, 1, 1) collapses to zero, while (2, 2, 2) becomes 3 on each axis.
  const Vector3 s = scale.x < 0.0f ? Vector3::zero() : scale;
  transform()->localScale(s * 1.5f);
}

void LevelUI::Hide() {
  if (callback) callback(this);
  gameObject()->SetActive(false);
}

}  // namespace swarm
