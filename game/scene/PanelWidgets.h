#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Toggle;
class Transform;

// Small builders for interface templates made in code. Every element is a child object named as
// given (a panel field's element is named after the field, so scene paths read like the code).
// Sizes and positions are canvas units of the 720 x 1280 reference screen.
class PanelWidgets {
 public:
  // A child of `parent` with a RectTransform: anchored at `anchor` (0..1 in the parent rect),
  // pivot at the centre, `size` units large, `position` units from the anchor.
  static GameObject* Element(Transform* parent, const std::string& name, const Vector2& anchor,
                             const Vector2& size, const Vector2& position);
  // Makes the rect of `go` cover its parent exactly.
  static RectTransform* Stretch(GameObject* go);
  // A text filling `parent` (or its own rect when `size` is given through Element first).
  static Text* Label(GameObject* go, const std::string& text, int fontSize,
                     const Color& color = Color::white());
  // A child text element.
  static Text* AddLabel(Transform* parent, const std::string& name, const std::string& text,
                        int fontSize, const Vector2& anchor, const Vector2& size,
                        const Vector2& position);
  // A button with a plain image and a centred caption in a child named "label".
  static Button* AddButton(Transform* parent, const std::string& name, const std::string& caption,
                           const Vector2& anchor, const Vector2& size, const Vector2& position,
                           const Color& color = Color(0.25f, 0.45f, 0.85f, 1.0f));
  // A horizontal slider: background image, "Fill Area/Fill" and "Handle Slide Area/Handle".
  static Slider* AddSlider(Transform* parent, const std::string& name, const Vector2& anchor,
                           const Vector2& size, const Vector2& position, float minValue,
                           float maxValue, bool wholeNumbers);
  // An on/off switch: background image and a "Checkmark" image shown while on.
  static Toggle* AddToggle(Transform* parent, const std::string& name, const Vector2& anchor,
                           const Vector2& size, const Vector2& position);

  PanelWidgets() = delete;
};

}  // namespace swarm
