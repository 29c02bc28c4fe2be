/*
 * Shows level progress as one fill per group, with markers at the boundaries between groups and a
 * countdown text. Awake seeds the two lists from the scene's template elements; Init resets and
 * lays out as many as the level needs, with FillAt and MarkerAt cloning a template when a list is
 * too short. Clones stay in the lists, so a later Init reuses them. SetFill then moves the fills
 * until Finish hides the object.
 */
#include "game/enemies/LevelPercentBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"

namespace swarm {
namespace {

// A new element under `parent` with the rect of `original`.
GameObject* CopyElement(const GameObject* original, Transform* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->layer(original->layer());
  RectTransform* to = RectTransform::Ensure(go);
  go->transform()->SetParent(parent, false);
  const RectTransform* from = RectTransform::Of(original);
  if (from != nullptr) {
    // Applied after parenting, because anchors and anchored position are relative to the parent's
    // rect.
    to->SetLayout(from->anchorMin(), from->anchorMax(), from->pivot(), from->sizeDelta(),
                  from->anchoredPosition());
  }
  go->transform()->localScale(original->transform()->localScale());
  return go;
}

Image* CopyImage(const Image* original, Transform* parent, const std::string& name) {
  GameObject* go = CopyElement(original->gameObject(), parent, name);
  auto* image = go->AddComponent<Image>();
  image->sprite(original->sprite());
  image->color(original->color());
  image->type(original->type());
  image->fillMethod(original->fillMethod());
  image->fillOrigin(original->fillOrigin());
  image->raycastTarget(original->raycastTarget());
  return image;
}

}  // namespace

void LevelPercentBar::Awake() {
  // The scene's own bar becomes entry 0, so it is used itself before any clone is made.
  if (bars.empty() && bar != nullptr) bars.push_back(bar);
  if (icon.empty() && elite_Icon != nullptr) icon.push_back(elite_Icon);
  // The handler captures `this`, so it is registered under this owner and must be removed before
  // the object goes.
  TestManager::HideUI_Event.Add([this](bool show) { HideUI_Event(show); }, this);
}

void LevelPercentBar::OnDestroy() {
  TestManager::HideUI_Event.RemoveOwner(this);
}

LevelPercentBar::~LevelPercentBar() {
  TestManager::HideUI_Event.RemoveOwner(this);
}

void LevelPercentBar::Init(int groups) {
  gameObject()->SetActive(true);
  // Everything is hidden first, since an earlier level may have used more groups than this one.
  for (GameObject* marker : icon) marker->SetActive(false);
  for (Image* fill : bars) fill->gameObject()->SetActive(false);
  // There is one marker fewer than groups, so a single group shows none.
  for (int k = 0; k + 1 < groups; ++k) {
    GameObject* marker = MarkerAt(k);
    if (marker == nullptr) break;
    Vector3 local = marker->transform()->localPosition();
    // Marker k stands at (k + 1) / groups of the span, shifted left by kMarkerLeft; four groups
    // put markers at 1/4, 1/2 and 3/4.
    local.x = kMarkerSpan / static_cast<float>(groups) * static_cast<float>(k + 1) - kMarkerLeft;
    marker->transform()->localPosition(local);
    marker->SetActive(true);
  }
  for (int k = 0; k < groups; ++k) {
    Image* fill = FillAt(k);
    if (fill == nullptr) break;
    // SetFill can only raise a fill, so the reset to zero has to happen here.
    fill->fillAmount(0.0f);
    fill->gameObject()->SetActive(true);
  }
}

Image* LevelPercentBar::FillAt(int index) {
  // Clones are added one at a time until `index` exists, each named after the list size: beside a
  // single seeded bar the first ends in "_1". Without a template the result is null and Init stops
  // adding.
  while (static_cast<int>(bars.size()) <= index) {
    if (bar == nullptr) return nullptr;
    Transform* parent = barParent != nullptr ? barParent : bar->transform()->parent();
    bars.push_back(CopyImage(bar, parent, bar->name() + "_" + std::to_string(bars.size())));
  }
  return bars[static_cast<std::size_t>(index)];
}

GameObject* LevelPercentBar::MarkerAt(int index) {
  while (static_cast<int>(icon.size()) <= index) {
    if (elite_Icon == nullptr) return nullptr;
    Transform* parent = iconParent != nullptr ? iconParent : elite_Icon->transform()->parent();
    GameObject* copy =
        CopyElement(elite_Icon, parent, elite_Icon->name() + "_" + std::to_string(icon.size()));
    // Init replaces only x, so the clone needs the template's y and z.
    copy->transform()->localPosition(elite_Icon->transform()->localPosition());
    if (const auto* look = elite_Icon->GetComponent<Image>()) {
      auto* image = copy->AddComponent<Image>();
      image->sprite(look->sprite());
      image->color(look->color());
      image->raycastTarget(look->raycastTarget());
    }
    icon.push_back(copy);
  }
  return icon[static_cast<std::size_t>(index)];
}

void LevelPercentBar::SetFill(int index, float f) {
  if (index < 0 || index >= static_cast<int>(bars.size())) return;
  Image* fill = bars[static_cast<std::size_t>(index)];
  if (f > fill->fillAmount()) fill->fillAmount(f);
}

void LevelPercentBar::SetFill(float a, float b) {
  // A total of zero or less counts as full, which also avoids dividing by zero.
  SetFill(0, b > 0.0f ? a / b : 1.0f);
  if (text_Time == nullptr) return;
  // Whole seconds left, rounded down and never negative: a = 10.5 and b = 600 give 589, shown as 9
  // minutes and 49 seconds.
  const int s = std::max(0, static_cast<int>(b - a));
  text_Time->text(NumberText::D2(s / 60 % 60) + ":" + NumberText::D2(s % 60));
}

void LevelPercentBar::Finish() {
  gameObject()->SetActive(false);
}

void LevelPercentBar::HideUI_Event(bool show) {
  if (iconParent != nullptr) iconParent->gameObject()->SetActive(show);
  // The second child is picked by sibling order, so reordering the children in the scene changes
  // what gets hidden.
  if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(show);
}

}  // namespace swarm
