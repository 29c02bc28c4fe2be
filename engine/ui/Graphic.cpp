/*
 * Supplies the shared behaviour of drawn elements: a rect ensured on waking, a clamped fade alpha,
 * the canvas lookup and a default hit test that accepts every point.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

void Graphic::rendererAlpha(float value) {
  rendererAlpha_ = Mathf::Clamp01(value);
}

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Ensure(gameObject());
}

// A disabled canvas doesn't end the search; the walk goes on to its parents.
Canvas* Graphic::canvas() const {
  for (const Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

bool Graphic::Raycast(const Vector2& /*localPoint*/) const {
  return true;
}

void Graphic::Awake() {
  rectTransform();
}

}  // namespace swarm
