#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace swarm {

class GameObject;

// Interface input of one scene: a scene system (created by the first canvas, or by current()).
//
// Raycast: a screen point hits every enabled Graphic with raycastTarget on an active object
// under an active root canvas, not below a canvas group that blocks no raycasts, inside the
// clip of the masks above it, and inside its rect. The point is taken into the element's
// local space through its Transform, so rotation and scale are respected exactly for
// rotations about the screen normal. Hits are ordered topmost first: the reverse of draw
// order (later canvases and later siblings first).
//
// Dispatch runs at FramePhase::AfterUpdate, after every component's Update. For each pointer
// of the frame (the mouse and each finger, from Input):
//   press:   the topmost hit's nearest IPointerDownHandler up the parent chain gets
//            OnPointerDown and becomes pointerPress (without one, the nearest click handler
//            becomes pointerPress); the nearest IDragHandler is the drag candidate and gets
//            OnInitializePotentialDrag.
//   held:    enter/exit follow the pointer; past pixelDragThreshold from the press (unless the
//            candidate turned the threshold off) the drag begins: OnBeginDrag, then OnDrag on
//            every move. A drag handler other than the pressed one takes the press over: the
//            pressed handler gets OnPointerUp and no click follows.
//   release: OnPointerUp to pointerPress; OnPointerClick to it when the release is over the
//            same click handler (a cancelled touch never clicks); OnEndDrag when dragging.
// So a button's onClick runs in the AfterUpdate of the release frame, and a component sees
// its effect in its Update of the next frame. The mouse also gets enter/exit while hovering.
class EventSystem : public SceneSystem {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem() override;

  // The event system of the current scene, created on first use.
  static EventSystem* current();

  bool enabled() const { return enabled_; }
  void enabled(bool value) { enabled_ = value; }
  int pixelDragThreshold() const { return dragThreshold_; }
  void pixelDragThreshold(int value) { dragThreshold_ = value; }

  // Whether the primary pointer (the mouse, or the primary touch; see Input) is over an
  // interface element that takes touches, judged now at its current position.
  bool IsPointerOverGameObject() const;
  // The same for one pointer: Input::kMouseId or a finger id of this frame (false when that
  // finger is not on the screen this frame).
  bool IsPointerOverGameObject(int pointerId) const;

  // Every element under the point, topmost first (results is cleared first).
  void RaycastAll(const Vector2& screenPosition, std::vector<RaycastResult>& results) const;
  // The topmost element under the point, or null.
  GameObject* RaycastTop(const Vector2& screenPosition) const;

  // The event data of a pointer as of the last dispatch, or null if it was never seen.
  const PointerEventData* GetPointerEventData(int pointerId) const;

  // The frame's dispatch (run by the AfterUpdate hook).
  void Process();

 private:
  struct Pointer {
    int id = 0;
    PointerEventData data;
    bool seenThisFrame = false;
  };
  Pointer& PointerFor(int id);
  void ProcessPress(PointerEventData& data, GameObject* hit);
  void ProcessRelease(PointerEventData& data, GameObject* hit, bool canceled);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

  Scene& scene_;
  int hook_ = 0;
  bool enabled_ = true;
  int dragThreshold_ = 10;
  std::vector<std::unique_ptr<Pointer>> pointers_;
  mutable std::vector<RaycastResult> scratch_;
};

}  // namespace swarm
