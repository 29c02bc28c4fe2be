#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace swarm {

class Material;

// Tween shortcuts for a material's values. The tween tracks the material without keeping it
// alive: once the last owner (a renderer, a template) lets go of it, the tween dies without
// touching it. Each targets the material: Tween::Kill(material.get()) kills them. A null
// material logs a warning and gives an inactive handle.

// "_Color", or the colour named `property`, alpha included.
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, float duration);
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue,
              const std::string& property, float duration);
// Alpha of "_Color" / of the colour named `property`.
Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration);
Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, const std::string& property,
             float duration);
// The float named `property` ("_Magnitude", "_Power", ...).
Tween DOFloat(const std::shared_ptr<Material>& material, float endValue,
              const std::string& property, float duration);

}  // namespace swarm
