/*
 * Gives each layout controller its rect through RectTransform::Ensure on its own object.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

RectTransform* LayoutController::rectTransform() const {
  return RectTransform::Ensure(gameObject());
}

}  // namespace swarm
