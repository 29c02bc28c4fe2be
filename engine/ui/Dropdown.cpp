/*
 * Shows the chosen option in a caption and, on a left click, opens a list of the options. Show
 * builds two objects under the root canvas: a full-size blocker whose button closes the list, and
 * a masked, scrolling list with one button per option. Picking an item sets the value and calls
 * Hide, which destroys both objects; list_ and blocker_ hold them in between. Changes to the
 * options or the value go through RefreshShownValue, which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace swarm {
namespace {

// Goes on climbing after a hit, so the topmost enabled canvas wins. The result is null when there
// is none.
Canvas* RootCanvasOf(const Transform* t) {
  Canvas* found = nullptr;
  for (; t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>())
      if (c->enabled()) found = c;
  return found;
}

GameObject* Child(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name);
  go->layer(5);
  go->transform()->SetParent(parent, false);
  RectTransform::Ensure(go);
  return go;
}

void Stretch(RectTransform* rt) {
  rt->SetLayout(Vector2::zero(), Vector2::one(), Vector2(0.5f, 0.5f), Vector2::zero(),
                Vector2::zero());
}

}  // namespace

void Dropdown::options(const std::vector<OptionData>& value) {
  options_ = value;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options_.insert(options_.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, std::string()});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Reset directly and not through Set, so onValueChanged does not run.
  value_ = 0;
  RefreshShownValue();
}

// With three options, index 7 becomes 2 and -1 becomes 0. An empty list or an unchanged index
// returns before any listener is told. The value and caption are updated first, so listeners see
// the new state.
void Dropdown::Set(int index, bool notify) {
  if (options_.empty()) return;
  const int last = static_cast<int>(options_.size()) - 1;
  const int clamped = index < 0 ? 0 : (index > last ? last : index);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  OptionData shown;
  if (!options_.empty()) {
    const int last = static_cast<int>(options_.size()) - 1;
    // value_ can lie past the end once a shorter list has replaced the options. The clamp affects
    // only what is shown; value_ itself stays. With no options the blank entry clears the caption
    // and turns the image off.
    shown = options_[static_cast<std::size_t>(value_ < 0 ? 0 : (value_ > last ? last : value_))];
  }
  if (Text* t = captionText_.get()) t->text(shown.text);
  if (Image* i = captionImage_.get()) {
    i->sprite(shown.image);
    i->enabled(!shown.image.empty());
  }
}

void Dropdown::captionText(Text* value) {
  captionText_ = value;
  RefreshShownValue();
}

void Dropdown::captionImage(Image* value) {
  captionImage_ = value;
  RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button() != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs under the canvas and not under this object, so it would stay open if it were
  // not closed here.
  Hide();
}

GameObject* Dropdown::BuildItem(GameObject* content, int index, float height, int fontSize) {
  const OptionData& option = options_[static_cast<std::size_t>(index)];
  GameObject* item =
      Child("Item " + std::to_string(index) + ": " + option.text, content->transform());
  // Rows are anchored to the top edge of the content and span its width; with height 40, index 2
  // sits at y = -80.
  RectTransform::Of(item)->SetLayout(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f),
                                     Vector2(0.0f, height),
                                     Vector2(0.0f, -height * static_cast<float>(index)));
  auto* background = item->AddComponent<Image>();
  background->color(itemColor_);
  auto* button = item->AddComponent<Button>();
  if (index == value_) {
    ColorBlock chosen = button->colors();
    chosen.normalColor = Color(0.85f, 0.85f, 0.85f, 1.0f);
    button->colors(chosen);
  }
  // The callback holds a handle instead of a bare pointer because the row is not a child of the
  // drop-down and may outlast it; get() is then null and the click does nothing.
  Handle<Dropdown> self(this);
  button->onClick.Add([self, index] {
    if (Dropdown* d = self.get()) {
      d->value(index);
      d->Hide();
    }
  });
  float textLeft = 10.0f;
  if (!option.image.empty()) {
    GameObject* icon = Child("Item Image", item->transform());
    // With height 40 the icon is 32 units wide, from x = 8 to 40, and the label starts at 48.
    // Without an icon the label starts at 10.
    RectTransform::Of(icon)->SetLayout(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f),
                                       Vector2(0.0f, 0.5f), Vector2(height - 8.0f, height - 8.0f),
                                       Vector2(8.0f, 0.0f));
    auto* image = icon->AddComponent<Image>();
    image->sprite(option.image);
    image->raycastTarget(false);
    textLeft = height + 8.0f;
  }
  GameObject* label = Child("Item Label", item->transform());
  RectTransform* lr = RectTransform::Of(label);
  lr->SetLayout(Vector2::zero(), Vector2::one(), Vector2(0.5f, 0.5f), Vector2::zero(),
                Vector2::zero());
  lr->offsetMin(Vector2(textLeft, 0.0f));
  auto* text = label->AddComponent<Text>();
  text->text(option.text);
  text->fontSize(fontSize);
  text->color(itemTextColor_);
  text->alignment(TextAnchor::MiddleLeft);
  text->raycastTarget(false);
  return item;
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty() || !IsActive() || !IsInteractable()) return;
  Canvas* canvas = RootCanvasOf(transform());
  RectTransform* own = RectTransform::Of(gameObject());
  if (!canvas || !own) return;
  Transform* canvasT = canvas->transform();
  RectTransform* canvasRect = canvas->rectTransform();

  // Created before the list, so the list is the later sibling and is drawn and hit above it.
  // Clicks beside the list land on the blocker, whose image is clear but still takes them.
  GameObject* blocker = Child("Blocker", canvasT);
  Stretch(RectTransform::Of(blocker));
  blocker->AddComponent<Image>()->color(Color::clear());
  Handle<Dropdown> self(this);
  blocker->AddComponent<Button>()->onClick.Add([self] {
    if (Dropdown* d = self.get()) d->Hide();
  });
  blocker_ = blocker;

  // Corners of the drop-down in canvas units (relative to the canvas pivot).
  Vector3 corners[4];
  own->GetWorldCorners(corners);
  const Vector3 bottomLeft = canvasT->InverseTransformPoint(corners[0]);
  const Vector3 topLeft = canvasT->InverseTransformPoint(corners[1]);
  const Vector3 topRight = canvasT->InverseTransformPoint(corners[2]);
  const float width = topRight.x - topLeft.x;
  // Rows copy the height of the drop-down itself, or use 40 units when that is 1 or less.
  const float itemHeight = topLeft.y - bottomLeft.y > 1.0f ? topLeft.y - bottomLeft.y : 40.0f;
  const int count = static_cast<int>(options_.size());
  const int shown = count < visibleItems_ ? count : visibleItems_;
  const float height = itemHeight * static_cast<float>(shown);
  const Rect area = canvasRect->rect();
  // Opens downwards when the list fits there, and also when it fits on neither side. On a canvas
  // from -640 to 640, a drop-down from -500 to -460 with a 200 unit list would reach -700 below
  // but only -260 above, so it opens upwards.
  const bool below = bottomLeft.y - height >= area.yMin() || topLeft.y + height > area.yMax();

  GameObject* list = Child("Dropdown List", canvasT);
  RectTransform* listRect = RectTransform::Of(list);
  // The root canvas has its pivot at its centre, so with centre anchors the corner coordinates
  // serve directly as the anchored position. The list's pivot is the corner that touches the
  // drop-down, which makes it extend away from it.
  listRect->SetLayout(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                      below ? Vector2(0.0f, 1.0f) : Vector2(0.0f, 0.0f), Vector2(width, height),
                      below ? Vector2(bottomLeft.x, bottomLeft.y) : Vector2(topLeft.x, topLeft.y));
  list->AddComponent<Image>()->color(itemColor_);
  list->AddComponent<RectMask2D>();
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->horizontal(false);
  scroll->movementType(ScrollRect::MovementType::Clamped);
  GameObject* content = Child("Content", list->transform());
  RectTransform* contentRect = RectTransform::Of(content);
  // The content is as tall as all rows together, while the list shows only the first visibleItems_
  // of them at a time; the difference is what can be scrolled.
  contentRect->SetLayout(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f),
                         Vector2(0.0f, itemHeight * static_cast<float>(count)), Vector2::zero());
  scroll->content(contentRect);
  const Text* caption = captionText_.get();
  const int fontSize = caption ? caption->fontSize() : 14;
  for (int i = 0; i < count; ++i) BuildItem(content, i, itemHeight, fontSize);
  // Start scrolled so that the chosen option is in view.
  if (count > shown) {
    // The offset stops at the last full page: with 10 options, 5 shown and value 8, first is 5,
    // which at 40 units a row scrolls by 200.
    const float first = static_cast<float>(value_ < count - shown ? value_ : count - shown);
    contentRect->anchoredPosition(Vector2(0.0f, first * itemHeight));
  }
  list_ = list;
}

// Each handle is tested on its own, so calling this with nothing open, as OnDisable may, has no
// effect. It can also run from the onClick of a row or blocker that it is about to destroy.
void Dropdown::Hide() {
  if (GameObject* list = list_.get()) Destroy(list);
  if (GameObject* blocker = blocker_.get()) Destroy(blocker);
  // The handles keep reading the objects until the end of the frame; the list counts as closed
  // from now on.
  list_.reset();
  blocker_.reset();
}

}  // namespace swarm
