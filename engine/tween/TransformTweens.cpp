/*
 * Builds tweens that animate a transform's position, scale and rotation. Each shortcut turns away
 * a null transform, then either wraps a getter and setter pair for Tween::To or hands
 * Tween::Create a plugin with a motion of its own, and the result passes through Bound. Getters,
 * setters and plugins look the transform up through a Handle on each call, so once it is gone
 * their writes do nothing. A plugin reads its start value in Startup or From, and Apply builds on
 * what that call stored.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"
#include "engine/math/Random.h"

namespace swarm {
namespace {

// On false the callers return a default Tween, whose generation 0 is turned down by
// TweenManager::Resolve.
bool Usable(const Transform* t, const char* shortcut) {
  if (t) return true;
  Debug::LogWarning(std::string(shortcut) + ": no transform to tween");
  return false;
}

// The target is what TweenManager::KillTarget compares, by address, so a kill has to pass this
// same Transform pointer. The link ends the tween when the transform is destroyed.
Tween Bound(Transform* t, Tween tween) {
  return tween.SetTarget(t).SetLink(t);
}

// A Vector3 property of the transform; the handle keeps a destroyed transform out of reach.
template <class Get, class Set>
Tween VectorTween(Transform* transform, const Vector3& end, float duration, Get get, Set set) {
  Handle<Transform> h(transform);
  return Bound(transform, Tween::To<Vector3>(
                              [h, get] {
                                Transform* t = h.get();
                                // The getter has to return something even when the transform is
                                // gone; the zero does no harm because the setter below then writes
                                // nothing.
                                return t ? get(t) : Vector3();
                              },
                              [h, set](Vector3 v) {
                                if (Transform* t = h.get()) set(t, v);
                              },
                              end, duration));
}

// One axis of a Vector3 property.
template <class Get, class Set>
Tween AxisTween(Transform* transform, int axis, float end, float duration, Get get, Set set) {
  Handle<Transform> h(transform);
  return Bound(transform, Tween::To<float>(
                              [h, get, axis] {
                                Transform* t = h.get();
                                return t ? get(t)[axis] : 0.0f;
                              },
                              [h, get, set, axis](float v) {
                                if (Transform* t = h.get()) {
                                  // The whole vector is read again on each write, so the other two
                                  // axes keep whatever other code or tweens gave them. With (1, 2,
                                  // 3), axis 1 and v = 5 the result is (1, 5, 3), and an X and a Y
                                  // tween can run side by side.
                                  Vector3 p = get(t);
                                  p[axis] = v;
                                  set(t, p);
                                }
                              },
                              end, duration));
}

// The Transform accessors are overloaded for reading and writing, so their names cannot be deduced
// as template arguments. These small wrappers give each direction a name of its own.
Vector3 WorldPosition(Transform* t) {
  return t->position();
}
void SetWorldPosition(Transform* t, const Vector3& v) {
  t->position(v);
}
Vector3 LocalPosition(Transform* t) {
  return t->localPosition();
}
void SetLocalPosition(Transform* t, const Vector3& v) {
  t->localPosition(v);
}
Vector3 LocalScale(Transform* t) {
  return t->localScale();
}
void SetLocalScale(Transform* t, const Vector3& v) {
  t->localScale(v);
}

// Interpolates euler angles and writes them as a rotation.
class EulerPlugin final : public TweenPlugin {
 public:
  EulerPlugin(Transform* t, bool local, const Vector3& end, RotateMode mode)
      : h_(t), local_(local), end_(end), mode_(mode) {}

  // Turns end_ from the caller's value into the absolute angles that Apply heads for.
  void Startup(bool relative) override {
    start_ = Current();
    if (relative) {
      // A relative end is taken as it stands, even in Fast mode: an offset of 720 makes two full
      // turns.
      end_ = start_ + end_;
    } else if (mode_ == RotateMode::Fast) {
      // Moves the end to the equivalent angle nearest the start. From 350 to 10 the difference is
      // 20, so end_ becomes 370 and the axis turns 20 degrees forward instead of 340 back.
      for (int i = 0; i < 3; ++i) end_[i] = start_[i] + Mathf::DeltaAngle(start_[i], end_[i]);
    }
  }
  // Swaps the roles: the given value becomes the start and the current angles become the end.
  void From(bool relative) override {
    // Has to be read before Write below changes the angles.
    const Vector3 current = Current();
    start_ = relative ? current + end_ : end_;
    end_ = current;
    // Here the start is shifted rather than the end, so the tween still finishes on the exact
    // current angles. With 350 given and 10 current, start_ becomes -10.
    if (mode_ == RotateMode::Fast)
      for (int i = 0; i < 3; ++i) start_[i] = end_[i] - Mathf::DeltaAngle(start_[i], end_[i]);
    Write(start_);
  }
  // Each increment adds one whole change on top of the eased progress. From 0 to 90 with e = 0.5
  // and increments = 2, the angle is 90 * 2.5 = 225. e is not clamped, so an ease that overshoots
  // turns past the end.
  void Apply(float e, int increments) override {
    const Vector3 change = end_ - start_;
    Write(start_ + change * (e + static_cast<float>(increments)));
  }

 private:
  Vector3 Current() const {
    Transform* t = h_.get();
    if (!t) return Vector3();
    return local_ ? t->localEulerAngles() : t->eulerAngles();
  }
  // Angles outside 0 to 360 are fine here, since 370 and 10 degrees give the same orientation.
  void Write(const Vector3& euler) {
    Transform* t = h_.get();
    if (!t) return;
    if (local_)
      t->localRotation(Quaternion::Euler(euler));
    else
      t->rotation(Quaternion::Euler(euler));
  }

  Handle<Transform> h_;
  bool local_;
  Vector3 start_;
  // Holds the caller's value until Startup or From replaces it; afterwards it may lie beyond 360
  // or below 0.
  Vector3 end_;
  RotateMode mode_;
};

// A damped swing around the start value of a Vector3 property.
class PunchPlugin final : public TweenPlugin {
 public:
  // At least one swing is forced, because a vibrato of 0 would hold the sine at zero and nothing
  // would move.
  PunchPlugin(Transform* t, bool scale, const Vector3& punch, int vibrato, float elasticity)
      : h_(t),
        scale_(scale),
        punch_(punch),
        vibrato_(static_cast<float>(std::max(vibrato, 1))),
        elasticity_(Mathf::Clamp01(elasticity)) {}

  // The relative flag has no meaning here, as the punch is already an offset from the start value.
  void Startup(bool) override {
    if (Transform* t = h_.get()) start_ = scale_ ? t->localScale() : t->localPosition();
  }
  // A punch begins and ends at the same value, so there is nothing to reverse and nothing is
  // written yet.
  void From(bool relative) override { Startup(relative); }
  void Apply(float e, int) override {
    Transform* t = h_.get();
    if (!t) return;
    // Runs through vibrato_ full sine periods while e goes from 0 to 1. With vibrato 10, e = 0.025
    // is the first peak, where the sine is 1.
    float swing = PortableMath::Sin(e * vibrato_ * 2.0f * Mathf::PI);
    // The negative half is the swing past the start. An elasticity of 0 removes it, and 1 leaves
    // it as strong as the swing towards the punch.
    if (swing < 0.0f) swing *= elasticity_;
    // The factor 1 - e fades the swing out and makes it exactly zero at e = 1, so the property
    // lands on start_. At the first peak above, the offset is 0.975 of the punch.
    const Vector3 v = start_ + punch_ * (swing * (1.0f - e));
    if (scale_)
      t->localScale(v);
    else
      t->localPosition(v);
  }

 private:
  Handle<Transform> h_;
  bool scale_;
  Vector3 punch_;
  float vibrato_;
  float elasticity_;
  Vector3 start_;
};

// Random offsets of the local position, walked through in straight lines.
class ShakePlugin final : public TweenPlugin {
 public:
  ShakePlugin(Transform* t, float duration, float strength, int vibrato, float randomness,
              bool fadeOut)
      : h_(t), strength_(strength), randomness_(randomness), fadeOut_(fadeOut) {
    // Vibrato 10 over 0.5 seconds gives 5 moves. Two is the least that shows anything: one move
    // out and one back, since a single segment would run from the start to the start.
    moves_ = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  }

  void Startup(bool) override {
    if (Transform* t = h_.get()) start_ = t->localPosition();
    // The offsets are drawn once, when the shake starts; the last one is the start itself.
    offsets_.assign(static_cast<std::size_t>(moves_) + 1, Vector3());
    // Changing the number or order of the random draws from here on shifts what later users of the
    // shared generator get.
    Vector3 dir = Random::onUnitSphere();
    for (int i = 0; i < moves_; ++i) {
      const float fade =
          fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(moves_) : 1.0f;
      // With 5 moves and fading, offset 0 has the full strength and offset 3 has 0.4 of it.
      offsets_[static_cast<std::size_t>(i)] = dir * (strength_ * fade);
      // The cross product gives a random axis at right angles to dir, so turning about it tilts
      // the direction by the full angle.
      Vector3 axis = Vector3::Cross(dir, Random::onUnitSphere()).normalized();
      // The random vector may be parallel to dir, which leaves no axis. Up is tried next, and if
      // dir is itself vertical, right is at right angles to it.
      if (axis == Vector3::zero()) axis = Vector3::Cross(dir, Vector3::up()).normalized();
      if (axis == Vector3::zero()) axis = Vector3::right();
      // Starts from straight back and tilts by the random angle. With a randomness of 0 the shake
      // goes to and fro along one line.
      dir = Quaternion::AngleAxis(Random::Range(-randomness_, randomness_), axis) * -dir;
    }
  }
  void From(bool relative) override { Startup(relative); }
  void Apply(float e, int) override {
    Transform* t = h_.get();
    // An empty list means that neither Startup nor From has run yet.
    if (!t || offsets_.empty()) return;
    // Clamped because an ease that overshoots would otherwise lead to an index outside the list.
    const float x = Mathf::Clamp01(e) * static_cast<float>(moves_);
    // At e = 1, x equals moves_; the limit keeps the last segment with f = 1, which ends on the
    // start. With 5 moves, e = 0.5 gives x = 2.5, so i = 2 and f = 0.5: halfway from offset 1 to
    // offset 2.
    const int i = std::min(static_cast<int>(x), moves_ - 1);
    const float f = x - static_cast<float>(i);
    const Vector3 from = i == 0 ? Vector3() : offsets_[static_cast<std::size_t>(i - 1)];
    // Segment i runs from the previous offset (the start for the first) to offset i, and the
    // last segment back to the start.
    const Vector3 to = i == moves_ - 1 ? Vector3() : offsets_[static_cast<std::size_t>(i)];
    t->localPosition(start_ + Vector3::LerpUnclamped(from, to, f));
  }

 private:
  Handle<Transform> h_;
  float strength_;
  float randomness_;
  bool fadeOut_;
  // Number of straight segments, at least 2 and fixed at construction.
  int moves_;
  Vector3 start_;
  std::vector<Vector3> offsets_;
};

// Blends the three angles separately, so a turn can go beyond 360 degrees.
Tween Rotate(Transform* t, const Vector3& end, float duration, RotateMode mode, bool local) {
  return Bound(t, Tween::Create(std::make_unique<EulerPlugin>(t, local, end, mode), duration));
}

// A quaternion holds an orientation and no count of turns, so it cannot ask for a full spin; the
// euler version with FastBeyond360 can.
Tween RotateQuaternion(Transform* transform, const Quaternion& end, float duration, bool local) {
  Handle<Transform> h(transform);
  return Bound(transform, Tween::To<Quaternion>(
                              [h, local] {
                                Transform* t = h.get();
                                if (!t) return Quaternion::identity();
                                return local ? t->localRotation() : t->rotation();
                              },
                              [h, local](Quaternion q) {
                                Transform* t = h.get();
                                if (!t) return;
                                if (local)
                                  t->localRotation(q);
                                else
                                  t->rotation(q);
                              },
                              end, duration));
}

}  // namespace

Tween DOMove(Transform* t, const Vector3& end, float duration) {
  if (!Usable(t, "DOMove")) return Tween();
  return VectorTween(t, end, duration, WorldPosition, SetWorldPosition);
}
Tween DOMoveX(Transform* t, float end, float duration) {
  if (!Usable(t, "DOMoveX")) return Tween();
  // The axis index follows Vector3's operator[]: 0 is x, 1 is y and 2 is z, here and in the local
  // versions.
  return AxisTween(t, 0, end, duration, WorldPosition, SetWorldPosition);
}
Tween DOMoveY(Transform* t, float end, float duration) {
  if (!Usable(t, "DOMoveY")) return Tween();
  return AxisTween(t, 1, end, duration, WorldPosition, SetWorldPosition);
}
Tween DOMoveZ(Transform* t, float end, float duration) {
  if (!Usable(t, "DOMoveZ")) return Tween();
  return AxisTween(t, 2, end, duration, WorldPosition, SetWorldPosition);
}
// The end is in the parent's space, so the motion is carried along when the parent moves, while
// DOMove writes world positions and keeps to its world path.
Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
  if (!Usable(t, "DOLocalMove")) return Tween();
  return VectorTween(t, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveX(Transform* t, float end, float duration) {
  if (!Usable(t, "DOLocalMoveX")) return Tween();
  return AxisTween(t, 0, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveY(Transform* t, float end, float duration) {
  if (!Usable(t, "DOLocalMoveY")) return Tween();
  return AxisTween(t, 1, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration) {
  if (!Usable(t, "DOLocalMoveZ")) return Tween();
  return AxisTween(t, 2, end, duration, LocalPosition, SetLocalPosition);
}
Tween DOScale(Transform* t, const Vector3& end, float duration) {
  if (!Usable(t, "DOScale")) return Tween();
  return VectorTween(t, end, duration, LocalScale, SetLocalScale);
}
// Uniform scale: one number is used for all three axes.
Tween DOScale(Transform* t, float end, float duration) {
  if (!Usable(t, "DOScale")) return Tween();
  return VectorTween(t, Vector3(end, end, end), duration, LocalScale, SetLocalScale);
}
Tween DORotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  if (!Usable(t, "DORotate")) return Tween();
  return Rotate(t, end, duration, mode, false);
}
Tween DOLocalRotate(Transform* t, const Vector3& end, float duration, RotateMode mode) {
  if (!Usable(t, "DOLocalRotate")) return Tween();
  return Rotate(t, end, duration, mode, true);
}
Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  if (!Usable(t, "DORotateQuaternion")) return Tween();
  return RotateQuaternion(t, end, duration, false);
}
Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  if (!Usable(t, "DOLocalRotateQuaternion")) return Tween();
  return RotateQuaternion(t, end, duration, true);
}
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
  if (!Usable(t, "DOPunchScale")) return Tween();
  // The true picks the local scale; DOPunchPosition passes false for the local position.
  return Bound(t, Tween::Create(std::make_unique<PunchPlugin>(t, true, punch, vibrato, elasticity),
                                duration));
}
Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
  if (!Usable(t, "DOPunchPosition")) return Tween();
  return Bound(t, Tween::Create(std::make_unique<PunchPlugin>(t, false, punch, vibrato, elasticity),
                                duration));
}
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  if (!Usable(t, "DOShakePosition")) return Tween();
  // The duration goes in twice: the plugin derives its number of moves from it and the tween its
  // length. The two have to agree for vibrato to mean moves per second.
  return Bound(t, Tween::Create(std::make_unique<ShakePlugin>(t, duration, strength, vibrato,
                                                              randomness, fadeOut),
                                duration));
}

}  // namespace swarm
