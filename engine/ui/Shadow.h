#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace swarm {

// Draws a copy of the graphic on the same object offset by effectDistance (canvas units) in
// effectColor, beneath it. With useGraphicAlpha the copy's alpha is multiplied by the
// graphic's final alpha.
class Shadow : public Component {
 public:
  const Color& effectColor() const { return effectColor_; }
  void effectColor(const Color& value) { effectColor_ = value; }
  const Vector2& effectDistance() const { return effectDistance_; }
  void effectDistance(const Vector2& value) { effectDistance_ = value; }
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void useGraphicAlpha(bool value) { useGraphicAlpha_ = value; }
  // Outline draws four copies (at +-x, +-y of the distance) instead of one.
  virtual bool isOutline() const { return false; }

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace swarm
