#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsCandidate.h"

namespace swarm {

class CharacterController;
class GameObject;
class Transform;

// Which parts of the capsule touched something during the last move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
  return a = a | b;
}

// Passed to OnControllerColliderHit of the controller's object: the collider touched while
// moving into it, the contact point and the surface normal there (pointing at the controller),
// the direction of the whole move and how far the controller had gone when it touched.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 point;
  Vector3 normal;
  Vector3 moveDirection;
  float moveLength = 0.0f;
};

// An upright capsule moved by Move/SimpleMove, blocked by non-trigger colliders and by the
// ground. It is a collider itself (so triggers see it and queries find it); its capsule stays
// vertical whatever the rotation, with the radius scaled by the larger of the x and z scale and
// the height by the y scale.
//
// The ground is the plane y = 0 everywhere: the arena is an endless plane, so the capsule's
// bottom never goes below it. Obstacles are every enabled non-trigger collider except those in
// the controller's own hierarchy and those on layers ignored against the controller's layer.
// Obstacle poses are those of the last physics sync (see PhysicsWorld).
//
// The controller caches no position: each move starts from the transform, so setting
// transform()->position() teleports it. A disabled controller neither moves nor blocks.
class CharacterController : public Collider {
 public:
  float radius() const { return radius_; }
  void radius(float value);
  // Full height including the caps (at least twice the radius in effect).
  float height() const { return height_; }
  void height(float value);
  // Obstacles touched at most this far above the capsule's bottom are stepped onto, when the
  // controller was on the ground before the move.
  float stepOffset() const { return stepOffset_; }
  void stepOffset(float value) { stepOffset_ = value < 0.0f ? 0.0f : value; }
  // Contact tolerance: surfaces within this gap count as touched (for hits and grounding).
  float skinWidth() const { return skinWidth_; }
  void skinWidth(float value) { skinWidth_ = value < 0.0f ? 0.0f : value; }
  // Steepest surface (degrees from flat) that counts as ground.
  float slopeLimit() const { return slopeLimit_; }
  void slopeLimit(float degrees);

  // The last move ended resting on the ground plane or on a walkable surface.
  bool isGrounded() const { return isGrounded_; }
  // Displacement of the last move over the frame time (zero when the frame time was zero).
  Vector3 velocity() const { return velocity_; }
  CollisionFlags collisionFlags() const { return collisionFlags_; }

  // Moves at `speed` units per second over the scaled frame time, horizontally (speed.y is
  // ignored), with Physics::gravity accumulated while airborne and reset on landing. Returns
  // isGrounded. Does nothing while disabled or when the frame time is zero (time scale 0).
  bool SimpleMove(const Vector3& speed);
  // Moves by `motion` (absolute displacement), sliding along what blocks it. After the move,
  // OnControllerColliderHit goes to every active and enabled component of this object, once for
  // each collider that was touched while moving into it, in the order they were first touched.
  CollisionFlags Move(const Vector3& motion);

  ColliderShape WorldShape() const override;

 private:
  struct Touch {
    Handle<Collider> collider;
    Vector3 point, normal;
    float moveLength;
  };
  struct Capsule {
    float r, halfHeight;
    Vector3 offset;  // from the transform's position to the capsule centre
  };
  Capsule WorldCapsule() const;
  void Resolve(Vector3& pos, const Capsule& cap, const Vector3& moveDir, float travelled,
               bool wasGrounded, CollisionFlags& flags);
  void Record(Collider* c, const Vector3& point, const Vector3& normal, float travelled);
  // Obstacles whose bounds meet [lo, hi]: not triggers, not in this hierarchy, not ignored.
  void GatherObstacles(const Vector3& lo, const Vector3& hi);
  // OnControllerColliderHit for every recorded touch.
  void SendHits(const Vector3& moveDir);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float slopeLimit_ = 45.0f;
  float cosSlope_ = 0.70710678f;
  bool isGrounded_ = false;
  Vector3 velocity_;
  Vector3 fallVelocity_;
  CollisionFlags collisionFlags_ = CollisionFlags::None;
  std::vector<PhysicsCandidate> near_;
  std::vector<Touch> touches_;
};

}  // namespace swarm
