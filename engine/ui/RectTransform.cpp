/*
 * Sizes are worked out on demand from the parent's rect down, while positions live in the
 * Transform and are reconciled with the anchored position by SyncWith. Getters and setters of
 * position call it before they use the cached reference point, and layout changes go through
 * ChangeLayout, which runs it over the subtree before and after the change. World-space queries
 * first walk from the root to this element, because stale ancestors would give stale world values.
 * The sync state is mutable, so const getters may move the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace swarm {
namespace {

Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

bool Same(const Vector2& a, const Vector2& b) {
  return a.x == b.x && a.y == b.y;
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) {
  if (!go) return nullptr;
  // The class is final: comparing type identities finds it without a cast per component.
  // Identities are one object per type in a program linked as one; the cast below covers
  // anything else.
  const std::type_info& wanted = typeid(RectTransform);
  for (const auto& c : go->components()) {
    Component& comp = *c;
    if (&typeid(comp) == &wanted) return static_cast<RectTransform*>(&comp);
  }
  return go->GetComponent<RectTransform>();
}

// Scans the components again only when their count, ids or order change the digest; otherwise the
// cached result is returned. The reference points at the cache itself, so a later call that
// rebuilds it changes what the caller sees.
const UIComponents& RectTransform::ui() const {
  const auto& comps = gameObject()->components();
  std::uint64_t key = 1469598103934665603ull ^ comps.size();
  for (const auto& c : comps) {
    // Instance ids are never reused, so a replaced component changes the digest.
    key ^= static_cast<std::uint64_t>(c->GetInstanceID());
    key *= 1099511628211ull;
  }
  if (key == ui_.key) return ui_;
  UIComponents found;
  found.key = key;
  for (const auto& c : comps) {
    Component* comp = c.get();
    // The Transform and this component belong to no category below, so they are dropped before the
    // chain of casts.
    if (comp == this || dynamic_cast<Transform*>(comp)) continue;
    if (auto* g = dynamic_cast<Graphic*>(comp)) {
      // The first component of a kind is kept, and the flag tells callers that the single pointer
      // does not cover the object.
      if (found.graphic)
        found.moreGraphics = true;
      else
        found.graphic = g;
      // Text is looked for among the graphics, so a Text placed after another Graphic is still
      // found although it is not the stored graphic.
      if (auto* t = dynamic_cast<Text*>(g))
        if (!found.text) found.text = t;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
      if (found.group)
        found.moreGroups = true;
      else
        found.group = group;
    } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
      if (!found.mask) found.mask = mask;
    } else if (auto* lc = dynamic_cast<LayoutController*>(comp)) {
      if (!found.controller) found.controller = lc;
      // Groups and fitters are recorded a second time under their own type, since the controller
      // slot holds just the first of either.
      if (auto* lg = dynamic_cast<LayoutGroup*>(lc)) {
        if (found.layoutGroup)
          found.moreLayoutGroups = true;
        else
          found.layoutGroup = lg;
      } else if (auto* f = dynamic_cast<ContentSizeFitter*>(lc)) {
        if (!found.fitter) found.fitter = f;
      }
    } else if (auto* le = dynamic_cast<LayoutElement*>(comp)) {
      if (!found.layoutElement) found.layoutElement = le;
    } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
      if (!found.canvas) found.canvas = canvas;
    } else if (auto* effect = dynamic_cast<Shadow*>(comp)) {
      if (found.shadow)
        found.moreShadows = true;
      else
        found.shadow = effect;
    }
  }
  ui_ = found;
  return ui_;
}

RectTransform* RectTransform::Of(const Transform* t) {
  return t ? Of(t->gameObject()) : nullptr;
}

// A newly added component has not synced yet, so its first sync adopts the Transform's current
// local position and adding it does not move the object.
RectTransform* RectTransform::Ensure(GameObject* go) {
  if (!go) return nullptr;
  if (RectTransform* rt = Of(go)) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
  return Of(transform()->parent());
}

Rect RectTransform::ParentRect() const {
  const RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect();
}

// With anchors 0 and 1, pivot 0.25 and a parent spanning -100 to 100, the reference lies at -100 +
// 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vector2 at = Lerp2(anchorMin_, anchorMax_, pivot_);
  return {parentRect.x + parentRect.width * at.x, parentRect.y + parentRect.height * at.y};
}

// The anchors' share of the parent plus sizeDelta gives the size. Anchors 0 and 1 in a parent 200
// wide with sizeDelta -20 give 180, and pivot 0.5 puts x at -90. When the anchors coincide, the
// parent's size drops out and sizeDelta is the size.
Rect RectTransform::RectIn(const Rect& parentRect) const {
  const float w = parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Recurses through the parents until one has no RectTransform. No sync is needed, because size
// depends on anchors, pivot and sizeDelta and not on the Transform.
Rect RectTransform::rect() const {
  return RectIn(ParentRect());
}

// With reference 50 and anchored position 10 the Transform holds 60. If other code writes 75
// there, the anchored position becomes 25; if the reference moves to 80 instead, the Transform is
// moved to 90 and the anchored position stays 10. When both happened, the direct write wins and is
// measured from the new reference.
void RectTransform::SyncWith(const Rect& parentRect) const {
  Transform* t = transform();
  const Vector3 lp = t->localPosition();
  const Vector2 local(lp.x, lp.y);
  const Vector2 ref = AnchorReference(parentRect);
  const Transform* parent = t->parent();
  // The comparison is exact on purpose: a difference of any size from the last known value counts
  // as an outside write.
  if (!synced_ || !Same(local, written_)) {
    // The Transform was written directly (or this is the first look): it wins.
    anchoredPosition_ = local - ref;
    written_ = local;
  } else if (!Same(ref, reference_) || parent != syncedParent_) {
    const Vector2 placed = ref + anchoredPosition_;
    t->localPosition(Vector3(placed.x, placed.y, lp.z));
    written_ = placed;
  }
  reference_ = ref;
  syncedParent_ = parent;
  synced_ = true;
}

// The descent stops at a child without a RectTransform. Elements below such a child see a
// zero-size parent rect, so this rect cannot affect their placement.
void RectTransform::SyncChildren(const Rect& ownRect) const {
  for (const Transform* child : transform()->children())
    if (const RectTransform* rt = Of(child)) rt->SyncSubtree(ownRect);
}

void RectTransform::SyncSubtree(const Rect& parentRect) const {
  SyncWith(parentRect);
  SyncChildren(RectIn(parentRect));
}

// The recursion reaches the root before anything is synced, so a parent is placed before its
// child. An object without a RectTransform passes down a zero rect, but its ancestors are still
// synced because world positions depend on them.
Rect RectTransform::SyncUp(const Transform* t) {
  if (!t) return Rect();
  const Rect parentRect = SyncUp(t->parent());
  const RectTransform* rt = Of(t);
  if (!rt) return Rect();
  rt->SyncWith(parentRect);
  return rt->RectIn(parentRect);
}

Rect RectTransform::SyncChain() const {
  return SyncUp(transform());
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
  // Taken once for both passes, since the change touches this element's own fields and cannot
  // alter the parent's rect.
  const Rect parentRect = ParentRect();
  // Without this pass a pending Transform write would be measured from the new reference point,
  // giving a wrong anchored position.
  SyncSubtree(parentRect);
  change();
  SyncSubtree(parentRect);
}

void RectTransform::anchorMin(const Vector2& value) {
  ChangeLayout([&] { anchorMin_ = value; });
}

void RectTransform::anchorMax(const Vector2& value) {
  ChangeLayout([&] { anchorMax_ = value; });
}

void RectTransform::pivot(const Vector2& value) {
  ChangeLayout([&] { pivot_ = value; });
}

void RectTransform::sizeDelta(const Vector2& value) {
  ChangeLayout([&] { sizeDelta_ = value; });
}

void RectTransform::SetLayout(const Vector2& aMin, const Vector2& aMax, const Vector2& piv,
                              const Vector2& size, const Vector2& position) {
  ChangeLayout([&] {
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = piv;
    sizeDelta_ = size;
  });
  // Must come after the layout change, so that the position is applied from the new anchors'
  // reference point.
  anchoredPosition(position);
}

Vector2 RectTransform::anchoredPosition() const {
  SyncWith(ParentRect());
  return anchoredPosition_;
}

// Children need no sync here: their local positions are relative to this element, and its size
// does not change.
void RectTransform::anchoredPosition(const Vector2& value) {
  const Rect parentRect = ParentRect();
  // Refreshes reference_, which the placement below adds to the new value.
  SyncWith(parentRect);
  anchoredPosition_ = value;
  const Vector2 placed = reference_ + value;
  const Vector3 lp = transform()->localPosition();
  transform()->localPosition(Vector3(placed.x, placed.y, lp.z));
  written_ = placed;
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 p = anchoredPosition();
  return {p.x, p.y, transform()->localPosition().z};
}

void RectTransform::anchoredPosition3D(const Vector3& value) {
  anchoredPosition(Vector2(value.x, value.y));
  Vector3 lp = transform()->localPosition();
  lp.z = value.z;
  transform()->localPosition(lp);
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and leaves the upper-right where it is. With position 10, sizeDelta
// 100 and pivot 0.5 the offsets are -40 and 60; setting -30 gives offset 10, sizeDelta 90 and
// position 15, so the offsets become -30 and 60.
void RectTransform::offsetMin(const Vector2& value) {
  const Vector2 offset = value - offsetMin();
  // Worked out before sizeDelta_ changes, since the offset is relative to the old size.
  const Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
  ChangeLayout([&] { sizeDelta_ -= offset; });
  anchoredPosition(position);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Mirror of the offsetMin setter: the size grows by the offset and the pivot moves by its pivot
// share, which holds the lower-left corner still.
void RectTransform::offsetMax(const Vector2& value) {
  const Vector2 offset = value - offsetMax();
  const Vector2 position = anchoredPosition() + Vector2::Scale(offset, pivot_);
  ChangeLayout([&] { sizeDelta_ += offset; });
  anchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Rect parentRect = ParentRect();
  const float parentSize = i == 0 ? parentRect.width : parentRect.height;
  Vector2 delta = sizeDelta_;
  // Inverts the size formula of RectIn: for size 150 in a parent 200 wide with anchors 0 and 1,
  // sizeDelta becomes -50.
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool farEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = farEnd ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_;
  // With both anchors on one edge the parent's size has no influence, so sizeDelta on this axis is
  // the size itself.
  aMin[i] = aMax[i] = anchor;
  delta[i] = size;
  Vector2 position = anchoredPosition();
  // Measures from the edge to the pivot. For the right edge with inset 10, size 100 and pivot 0.5
  // this is -10 - 50 = -60; for the left edge it is 60. The other axis keeps its values.
  position[i] = farEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  SetLayout(aMin, aMax, pivot_, delta, position);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  // TransformPoint goes through the ancestors' Transforms, so they must be up to date first.
  SyncChain();
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = transform()->TransformPoint(corners[i]);
}

Vector3 RectTransform::position() const {
  SyncChain();
  return transform()->position();
}

void RectTransform::position(const Vector3& worldPosition) {
  SyncChain();
  transform()->position(worldPosition);
  // Adopts the local position that resulted from the world write into the anchored position.
  SyncWith(ParentRect());
}

Vector3 RectTransform::localPosition() const {
  SyncWith(ParentRect());
  return transform()->localPosition();
}

void RectTransform::localPosition(const Vector3& value) {
  // Brings the reference up to date before the write. Otherwise a value equal to the last known
  // position would look like no write at all, and the sync below would move the Transform away
  // from it if the reference had changed.
  SyncWith(ParentRect());
  transform()->localPosition(value);
  SyncWith(ParentRect());
}

}  // namespace swarm
