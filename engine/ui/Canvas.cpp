/*
 * Fits a root canvas to the screen: picks a scale from the reference resolution, sizes the rect to
 * the screen divided by that scale, and pins the transform to the screen centre. Setters and
 * OnEnable refresh at once, and the scene's CanvasSystem refreshes the canvases it holds.
 * Registration follows enable and disable, with the destructor as a last resort.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

void Canvas::referenceResolution(const Vector2& value) {
  referenceResolution_ = value;
  Refresh();
}

void Canvas::screenMatchMode(ScreenMatchMode value) {
  matchMode_ = value;
  Refresh();
}

void Canvas::matchWidthOrHeight(float value) {
  match_ = Mathf::Clamp01(value);
  Refresh();
}

// For a 1080 x 2400 screen and a 720 x 1280 reference, sx is 1.5 and sy 1.875. Expand takes 1.5,
// giving a 720 x 1600 unit canvas; Shrink takes 1.875, giving 576 x 1280.
float Canvas::ScaleFor(float w, float h, const Vector2& ref, ScreenMatchMode mode, float match) {
  if (ref.x <= 0.0f || ref.y <= 0.0f || w <= 0.0f || h <= 0.0f) return 1.0f;
  const float sx = w / ref.x;
  const float sy = h / ref.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return sx < sy ? sx : sy;
    case ScreenMatchMode::Shrink:
      return sx > sy ? sx : sy;
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Interpolating in log space keeps a 2x wider and 2x taller screen symmetric.
  const float m = Mathf::Clamp01(match);
  // With sx 2, sy 0.5 and m 0.5 the logs 1 and -1 cancel, so the scale is 1; a plain average would
  // give 1.25.
  return PortableMath::Exp2(PortableMath::Log2(sx) * (1.0f - m) + PortableMath::Log2(sy) * m);
}

// Disabled canvases above are passed over, so switching a parent canvas off can turn this one into
// a root.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>())
      if (c->enabled()) return false;
  return true;
}

RectTransform* Canvas::rectTransform() {
  return RectTransform::Ensure(gameObject());
}

void Canvas::Refresh() {
  if (!isRootCanvas()) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (w <= 0.0f || h <= 0.0f) return;  // a minimised window keeps the last layout
  const float s = ScaleFor(w, h, referenceResolution_, matchMode_, match_);
  RectTransform* rt = rectTransform();
  // The applied values start at -1, which no real screen matches, so the first refresh always
  // writes the layout.
  if (w != appliedWidth_ || h != appliedHeight_ || s != appliedScale_) {
    scaleFactor_ = s;
    appliedWidth_ = w;
    appliedHeight_ = h;
    appliedScale_ = s;
    rt->SetLayout(Vector2::zero(), Vector2::zero(), Vector2(0.5f, 0.5f), Vector2(w / s, h / s),
                  rt->anchoredPosition());
  }
  Transform* t = transform();
  const Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
  const Vector3 scale(s, s, 1.0f);
  // Placement is checked on every refresh, even at an unchanged size, so a root canvas that was
  // moved, scaled or rotated is put back. Comparing first avoids needless transform writes.
  if (!(t->position() == centre)) t->position(centre);
  if (!(t->localScale() == scale)) t->localScale(scale);
  if (!(t->localRotation() == Quaternion::identity())) t->localRotation(Quaternion::identity());
}

void Canvas::ForceUpdateCanvases() {
  // The order matters: layouts need the canvas sizes, and the transforms are synced from the
  // finished layouts.
  if (CanvasSystem* system = Scene::current()->FindSystem<CanvasSystem>()) {
    system->RefreshAll();
    system->UpdateLayouts();
    system->SyncAll();
  }
}

void Canvas::Awake() {
  rectTransform();
  // Interface events need the event system of this scene, whether or not code asks for it.
  gameObject()->scene()->System<EventSystem>();
}

void Canvas::OnEnable() {
  Scene* scene = gameObject()->scene();
  scene->System<CanvasSystem>().Add(this);
  registeredIn_ = scene;
  Refresh();
}

void Canvas::OnDisable() {
  Unregister();
}

Canvas::~Canvas() {
  Unregister();
}

// Clearing registeredIn_ makes a second call harmless, as when the destructor follows OnDisable.
// FindSystem may give null, in which case there is no list to leave.
void Canvas::Unregister() {
  if (!registeredIn_) return;
  if (CanvasSystem* system = registeredIn_->FindSystem<CanvasSystem>()) system->Remove(this);
  registeredIn_ = nullptr;
}

}  // namespace swarm
