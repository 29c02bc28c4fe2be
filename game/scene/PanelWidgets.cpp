/*
 * Creates the basic UI pieces that page builders assemble: plain elements, labels, images,
 * buttons, sliders and toggles. The Add functions start from Element, which makes the object,
 * parents it and places it, and then attach the visible and interactive components. Decorative
 * parts give up their touch target so that presses reach the control beneath. The remaining
 * helpers restyle a finished piece or tie its text to a language key; they accept null and then do
 * nothing.
 */
#include "game/scene/PanelWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/persist/SingleLabel.h"

namespace swarm {

// Both anchors are the same point, so the size is fixed and does not follow the parent. The pivot
// is the middle, so position leads from the anchor to the element's centre: anchor (0.5, 0),
// height 90 and y 260 give a box from 215 to 305 above the parent's lower edge.
GameObject* PanelWidgets::Element(Transform* parent, const std::string& name, const Vector2& anchor,
                                  const Vector2& size, const Vector2& position) {
  GameObject* go = GameObject::Create(name);
  go->layer(5);  // UI
  RectTransform* rt = RectTransform::Ensure(go);
  go->transform()->SetParent(parent, false);
  rt->SetLayout(anchor, anchor, Vector2(0.5f, 0.5f), size, position);
  return go;
}

// Anchors in opposite corners with zero size and offset make the rectangle equal to the parent's
// and keep it so when the parent is resized. An earlier layout is overwritten.
RectTransform* PanelWidgets::Stretch(GameObject* go) {
  RectTransform* rt = RectTransform::Ensure(go);
  rt->SetLayout(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f),
                Vector2(0.0f, 0.0f));
  return rt;
}

Text* PanelWidgets::Label(GameObject* go, const std::string& text, int fontSize,
                          const Color& color) {
  Text* t = go->AddComponent<Text>();
  t->text(text);
  t->fontSize(fontSize);
  t->color(color);
  t->alignment(TextAnchor::MiddleCenter);
  // Labels only show; the controls they sit on take the touches.
  t->raycastTarget(false);
  return t;
}

Text* PanelWidgets::AddLabel(Transform* parent, const std::string& name, const std::string& text,
                             int fontSize, const Vector2& anchor, const Vector2& size,
                             const Vector2& position) {
  return Label(Element(parent, name, anchor, size, position), text, fontSize);
}

// Made for pictures that do not react themselves. Something that should catch presses has to turn
// the touch target back on or add its own Image.
Image* PanelWidgets::AddImage(Transform* parent, const std::string& name, const Vector2& anchor,
                              const Vector2& size, const Vector2& position, const Color& color,
                              const std::string& sprite) {
  GameObject* go = Element(parent, name, anchor, size, position);
  Image* image = go->AddComponent<Image>();
  image->color(color);
  image->sprite(sprite);
  image->raycastTarget(false);
  return image;
}

Button* PanelWidgets::AddButton(Transform* parent, const std::string& name,
                                const std::string& caption, const Vector2& anchor,
                                const Vector2& size, const Vector2& position, const Color& color) {
  GameObject* go = Element(parent, name, anchor, size, position);
  // The face keeps its touch target, since it is the area that is pressed; the caption on top
  // gives its own up in Label.
  Image* face = go->AddComponent<Image>();
  face->color(color);
  face->sprite("ui/btn_round_white");
  face->type(Image::Type::Sliced);
  Button* b = go->AddComponent<Button>();
  // A press must show under the thumb: a clear darkening, not the faint default.
  ColorBlock colors = b->colors();
  colors.pressedColor = Color(0.68f, 0.68f, 0.72f, 1.0f);
  colors.disabledColor = Color(0.6f, 0.6f, 0.62f, 0.75f);
  b->colors(colors);
  // The name matters: the Button version of ShowKey finds the caption by "label".
  GameObject* label = GameObject::Create("label");
  label->layer(5);
  label->transform()->SetParent(go->transform(), false);
  Stretch(label);
  // The caption's size follows the button's height: 90 gives 36 and 100 gives 40, with fractions
  // cut off.
  Label(label, caption, static_cast<int>(size.y * 0.4f));
  return b;
}

// Adds its effects without looking for existing ones, so it is meant to run once per text.
void PanelWidgets::TitleStyle(Text* title) {
  if (title == nullptr) return;
  title->color(Color(1.0f, 0.86f, 0.36f, 1.0f));
  GameObject* go = title->gameObject();
  Shadow* shadow = go->AddComponent<Shadow>();
  shadow->effectColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
  shadow->effectDistance(Vector2(0.0f, -5.0f));
  Outline* outline = go->AddComponent<Outline>();
  outline->effectColor(Color(0.3f, 0.14f, 0.02f, 1.0f));
  outline->effectDistance(Vector2(2.5f, 2.5f));
}

// Sets only the sprite and its sliced drawing. The image's colour stays as it was and tints the
// white frame, so colour may be set before or after.
void PanelWidgets::Framed(Image* image) {
  if (image == nullptr) return;
  image->sprite("ui/card_panel_white");
  image->type(Image::Type::Sliced);
}

Slider* PanelWidgets::AddSlider(Transform* parent, const std::string& name, const Vector2& anchor,
                                const Vector2& size, const Vector2& position, float minValue,
                                float maxValue, bool wholeNumbers) {
  GameObject* go = Element(parent, name, anchor, size, position);
  go->AddComponent<Image>()->color(Color(0.2f, 0.2f, 0.2f, 1.0f));

  GameObject* fillArea =
      Element(go->transform(), "Fill Area", Vector2(0.5f, 0.5f), size, Vector2(0.0f, 0.0f));
  // Replaces the fixed size given above, so the area follows the bar.
  Stretch(fillArea);
  // The slider moves the fill's horizontal anchors; vertically it spans the bar.
  GameObject* fill =
      Element(fillArea->transform(), "Fill", Vector2(0.0f, 0.5f), size, Vector2(0.0f, 0.0f));
  // Both horizontal anchors start at the left edge with no width, so the fill is empty until the
  // slider moves them.
  RectTransform::Of(fill)->SetLayout(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(0.5f, 0.5f),
                                     Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
  fill->AddComponent<Image>()->color(Color(0.3f, 0.7f, 0.4f, 1.0f));
  fill->GetComponent<Image>()->raycastTarget(false);

  GameObject* handleArea =
      Element(go->transform(), "Handle Slide Area", Vector2(0.5f, 0.5f), size, Vector2(0.0f, 0.0f));
  Stretch(handleArea);
  // The handle is as wide as the bar is tall and 1.4 times as high: a bar of 40 gets a handle of
  // 40 by 56 that stands out above and below it.
  GameObject* handle = Element(handleArea->transform(), "Handle", Vector2(0.0f, 0.5f),
                               Vector2(size.y, size.y * 1.4f), Vector2(0.0f, 0.0f));
  Image* handleImage = handle->AddComponent<Image>();
  handleImage->color(Color::white());

  Slider* s = go->AddComponent<Slider>();
  s->fillRect(RectTransform::Of(fill));
  s->handleRect(RectTransform::Of(handle));
  s->targetGraphic(handleImage);
  // Range before value: setting the range re-clamps the value.
  s->minValue(minValue);
  s->maxValue(maxValue);
  s->wholeNumbers(wholeNumbers);
  // No value is set here; callers set it on the returned slider, once the range is in place.
  return s;
}

Toggle* PanelWidgets::AddToggle(Transform* parent, const std::string& name, const Vector2& anchor,
                                const Vector2& size, const Vector2& position) {
  GameObject* go = Element(parent, name, anchor, size, position);
  Image* back = go->AddComponent<Image>();
  back->color(Color(0.2f, 0.2f, 0.2f, 1.0f));
  // The mark takes 70 percent of the box, so a 60-unit box holds a mark of 42 units and a rim
  // stays visible around it.
  GameObject* check = Element(go->transform(), "Checkmark", Vector2(0.5f, 0.5f),
                              Vector2(size.x * 0.7f, size.y * 0.7f), Vector2(0.0f, 0.0f));
  Image* mark = check->AddComponent<Image>();
  mark->color(Color(0.3f, 0.7f, 0.4f, 1.0f));
  mark->raycastTarget(false);
  Toggle* t = go->AddComponent<Toggle>();
  // The two graphics have different roles: the box shows the press colours, the mark shows whether
  // the toggle is on.
  t->targetGraphic(back);
  t->graphic(mark);
  return t;
}

// Null is accepted so that the result of a Find can be passed on directly.
void PanelWidgets::ShowKey(Transform* label, LanguageKey key) {
  if (label == nullptr) return;
  // A page's own title replaces the frame's default one.
  auto* shown = label->gameObject()->GetComponent<SingleLabel>();
  // Reusing an existing component leaves one key per label; a second one would compete for the
  // same text.
  if (shown == nullptr) shown = label->gameObject()->AddComponent<SingleLabel>();
  shown->key = key;
}

void PanelWidgets::ShowKey(Button* button, LanguageKey key) {
  // A button without a "label" child is left alone, because the other version ignores a null
  // label.
  if (button != nullptr) ShowKey(button->transform()->Find("label"), key);
}

}  // namespace swarm
