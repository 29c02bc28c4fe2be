#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/Rect.h"

namespace swarm {

class RectTransform;

// A scroll view: the content rect moves inside the viewport (the scroll rect's own rect when
// no viewport is set) by dragging, with inertia after release.
//
// Normalized positions run 0..1 per axis: vertical 1 shows the top of the content and 0 its
// bottom; horizontal 0 shows the left edge and 1 the right. Content not larger than the view
// has nothing to scroll: it reads 1 vertically and 0 horizontally, and writing 1 (vertical) /
// 0 (horizontal) aligns it to the top / left of the view.
// Movement: Clamped keeps the content inside, Elastic lets a drag pull past the edges with
// resistance and springs back (over about `elasticity` seconds), Unrestricted does neither.
// Motion runs on unscaled time (a paused game still scrolls). onValueChanged reports the
// normalized position whenever the content moved or the sizes changed, in LateUpdate.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Event<Vector2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void content(RectTransform* value) { content_ = value; }
  RectTransform* viewport() const { return viewport_.get(); }
  void viewport(RectTransform* value) { viewport_ = value; }
  bool horizontal() const { return horizontal_; }
  void horizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void vertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void movementType(MovementType value) { movementType_ = value; }
  float elasticity() const { return elasticity_; }
  void elasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void inertia(bool value) { inertia_ = value; }
  // Share of the speed kept after one second of free motion.
  float decelerationRate() const { return decelerationRate_; }
  void decelerationRate(float value) { decelerationRate_ = value; }
  Vector2 velocity() const { return velocity_; }
  void velocity(const Vector2& value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::zero(); }

  Vector2 normalizedPosition() const;
  void normalizedPosition(const Vector2& value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };
  RectTransform* viewRect() const;
  // Content and view bounds in the view's local units; content smaller than the view grows
  // to the view's size about the content's pivot.
  void ComputeBounds(Bounds& view, Bounds& content) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  // How far the content must move (in view units) so that, moved by `delta`, it stays inside.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  static float RubberDelta(float overStretching, float viewSize);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevView_;
  Bounds prevContent_;
  bool hasPrev_ = false;
};

}  // namespace swarm
