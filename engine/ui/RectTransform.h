#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIComponents.h"

namespace swarm {

class Transform;

// The layout rectangle of an interface element, a component next to the object's Transform.
//
// The Transform stays the single owner of position, rotation, scale and hierarchy; this
// component stores anchors, pivot and size delta, and keeps the Transform's local x/y equal to
//   anchor reference + anchoredPosition,
// where the anchor reference is the point of the parent's rect at lerp(anchorMin, anchorMax,
// pivot). The two are kept in step lazily: every read and write here first syncs, which
//   - adopts a local position written straight to the Transform (or changed by reparenting
//     with worldPositionStays) into anchoredPosition, and otherwise
//   - moves the Transform when the parent's rect or the parent itself changed, keeping
//     anchoredPosition (as a copy made under a new parent expects).
// Changes to size, anchors or pivot sync the whole subtree at once, and the canvas pass syncs
// every canvas each frame, so Transform reads from game code see current values.
//
// Units are the parent canvas's units; under a screen-space canvas the world position of an
// element (transform position) is in screen pixels, origin bottom-left. A parent without a
// RectTransform counts as a zero-size rect at its origin.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // The RectTransform of `go`, or null / a new one.
  static RectTransform* Of(const GameObject* go);
  static RectTransform* Of(const Transform* t);
  static RectTransform* Ensure(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(const Vector2& value);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(const Vector2& value);
  Vector2 pivot() const { return pivot_; }
  void pivot(const Vector2& value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(const Vector2& value);
  Vector2 anchoredPosition() const;
  void anchoredPosition(const Vector2& value);
  Vector3 anchoredPosition3D() const;
  void anchoredPosition3D(const Vector3& value);
  // Lower-left / upper-right corner relative to the lower-left / upper-right anchor.
  Vector2 offsetMin() const;
  void offsetMin(const Vector2& value);
  Vector2 offsetMax() const;
  void offsetMax(const Vector2& value);
  // Several layout values at once, with one subtree sync.
  void SetLayout(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& pivot,
                 const Vector2& sizeDelta, const Vector2& anchoredPosition);

  // The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
  Rect rect() const;
  // The rect this element would have under a parent rect (walks pass rects down with it).
  Rect RectInParent(const Rect& parentRect) const { return RectIn(parentRect); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of `axis` to one parent edge, `inset` from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners lower-left, upper-left, upper-right, lower-right; world corners are screen pixels
  // under a screen-space canvas.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Transform pass-throughs that keep anchoredPosition in step (the parent chain is synced
  // first, so world values are current).
  Vector3 position() const;
  void position(const Vector3& worldPosition);
  Vector3 localPosition() const;
  void localPosition(const Vector3& value);

  RectTransform* parentRectTransform() const;
  // The interface components on this object (see UIComponents).
  const UIComponents& ui() const;

  // Syncs this element and its ancestors (see the class comment); returns this rect.
  Rect SyncChain() const;
  // Syncs this element against a known parent rect, then its whole subtree (canvas pass).
  void SyncSubtree(const Rect& parentRect) const;
  // Syncs this element alone against a known parent rect (walks that visit parents first).
  void SyncWithParentRect(const Rect& parentRect) const { SyncWith(parentRect); }

 private:
  // Syncs `t` (when it has a RectTransform) after all its ancestors; returns its rect.
  static Rect SyncUp(const Transform* t);
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  void SyncWith(const Rect& parentRect) const;
  void SyncChildren(const Rect& ownRect) const;
  // Runs `change` between two subtree syncs: the first adopts pending Transform writes under
  // the old rects, the second re-places everything under the new ones.
  template <class F>
  void ChangeLayout(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 written_;    // local x/y last written to or adopted from the Transform
  mutable Vector2 reference_;  // anchor reference used then
  mutable const Transform* syncedParent_ = nullptr;
  mutable bool synced_ = false;
  mutable UIComponents ui_;
};

}  // namespace swarm
