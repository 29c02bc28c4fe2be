#pragma once

#include "engine/core/Handle.h"

namespace swarm {

class Camera;
class GameObject;
class Image;
class Transform;

// One off-screen marker: `arrow` turns about the screen normal so that its up axis points at
// `target`'s screen point, and its image shows only while the target is out of the camera's
// view. The arrow's place is where the scene put it; the image sits out along the arrow's up
// axis, so the marker runs round the screen's edge as it turns.
//
// `target` is a handle: a target destroyed without Hide (the pool cleared under it) leaves the
// arrow free again.
class BoxArrows {
 public:
  Handle<GameObject> target;
  Transform* arrow = nullptr;
  Image* arrowImg = nullptr;

  bool free() const { return target.get() == nullptr; }
  // Takes `arrowImg` from `arrow` (the first image at or under it) when it is not set.
  void Init();
  // One frame: image off without a target; with one, on exactly when the target is out of
  // view, and the arrow turned towards it.
  void Update(const Camera* camera);
  void Clear();

  // The arrow's rotation about the screen normal, degrees, for an arrow at screen point `from`
  // pointing at screen point `to`: atan2 − 90, reduced by 360 above 180.
  static float Angle(float fromX, float fromY, float toX, float toY);
};

}  // namespace swarm
