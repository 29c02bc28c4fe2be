#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace swarm {

class Transform;

// How euler-angle rotation tweens turn.
enum class RotateMode {
  Fast,           // each axis the shorter way round (never more than 180 degrees)
  FastBeyond360,  // straight from the current angles to the given ones (full turns allowed)
};

// Tween shortcuts for a Transform. Each targets and links the transform: Tween::Kill(transform)
// kills them, and a tween whose object is destroyed dies without touching it. A null transform
// logs a warning and gives an inactive handle.
Tween DOMove(Transform* transform, const Vector3& endValue, float duration);
Tween DOMoveX(Transform* transform, float endValue, float duration);
Tween DOMoveY(Transform* transform, float endValue, float duration);
Tween DOMoveZ(Transform* transform, float endValue, float duration);
Tween DOLocalMove(Transform* transform, const Vector3& endValue, float duration);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration);
// Local scale.
Tween DOScale(Transform* transform, const Vector3& endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
// World / local rotation to euler angles in degrees, interpolating the angles.
Tween DORotate(Transform* transform, const Vector3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
// World / local rotation by spherical interpolation (relative: turned further by endValue).
Tween DORotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const Quaternion& endValue, float duration);
// Swings the local scale / local position towards `punch` and back, `vibrato` times, dying
// away and ending where it started. `elasticity` (0..1) scales the swing past the start.
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
// Shakes the local position by up to `strength` in random directions, `vibrato` moves per
// second, each turning up to `randomness` degrees away from straight back; ends at the start.
// Draws from the shared Random generator when it starts.
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

}  // namespace swarm
