#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/persist/LanguageKey.h"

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
  // A child image that only shows (it takes no touches: what lies under it gets them).
  static Image* AddImage(Transform* parent, const std::string& name, const Vector2& anchor,
                         const Vector2& size, const Vector2& position, const Color& color,
                         const std::string& sprite = "");
  // A button with a centred caption in a child named "label": a rounded, framed face in
  // `color` that darkens while pressed and greys out while it cannot be pressed.
  //
  static Button* AddButton(Transform* parent, const std::string& name, const std::string& caption,
                           const Vector2& anchor, const Vector2& size, const Vector2& position,
                           const Color& color = Color(0.25f, 0.45f, 0.85f, 1.0f));
  // The look of a page title: large, gold, with a dark outline and a drop shadow, so it reads
  // over the arena as well as over a page.
  static void TitleStyle(Text* title);
  // The look of a framed card or sheet (a rounded panel with a rim and a shadow) on `image`,
  // tinted by its colour.
  static void Framed(Image* image);
  // A horizontal slider: background image, "Fill Area/Fill" and "Handle Slide Area/Handle".
  static Slider* AddSlider(Transform* parent, const std::string& name, const Vector2& anchor,
                           const Vector2& size, const Vector2& position, float minValue,
                           float maxValue, bool wholeNumbers);
  // An on/off switch: background image and a "Checkmark" image shown while on.
  static Toggle* AddToggle(Transform* parent, const std::string& name, const Vector2& anchor,
                           const Vector2& size, const Vector2& position);
  // The Text on `label` shows the language table's text of `key` in the player's language (a
  // SingleLabel); the text given with the scene stays where the table has none. A button's
  // caption is its child "label".
  static void ShowKey(Transform* label, LanguageKey key);
  static void ShowKey(Button* button, LanguageKey key);

  PanelWidgets() = delete;
};

}  // namespace swarm
