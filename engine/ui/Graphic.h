#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace swarm {

class Canvas;
class RectTransform;

// Base of everything the canvas draws. Drawn (and hit by the event system) while the object
// is active and the component enabled; `raycastTarget` false lets pointers pass through.
//
// The colour the renderer uses is color() x tintColor() with alpha x rendererAlpha() x the
// alpha of the canvas groups above. tintColor is the state tint of a selectable that targets
// this graphic; rendererAlpha is driven by fades such as a toggle's check mark. Game code
// writes color().
class Graphic : public Component {
 public:
  enum class DrawKind { None, Image, RawImage, Text };

  const Color& color() const { return color_; }
  void color(const Color& value) { color_ = value; }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool value) { raycastTarget_ = value; }
  const Color& tintColor() const { return tint_; }
  void tintColor(const Color& value) { tint_ = value; }
  float rendererAlpha() const { return rendererAlpha_; }
  void rendererAlpha(float value);  // clamped to 0..1

  // The element's rect, created with the graphic when missing.
  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above this object, or null.
  Canvas* canvas() const;

  // Whether a point inside the rect (local units, relative to the pivot) hits; the rect test
  // itself is done by the event system.
  virtual bool Raycast(const Vector2& localPoint) const;
  virtual DrawKind drawKind() const { return DrawKind::None; }
  // Sizes the rect to the natural size of the content where that is known here; see overrides.
  virtual void SetNativeSize() {}

  void Awake() override;

 protected:
  Graphic() = default;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float rendererAlpha_ = 1.0f;
  bool raycastTarget_ = true;
};

}  // namespace swarm
