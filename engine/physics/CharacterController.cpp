/*
 * Moves an upright capsule in short steps and pushes it out of nearby obstacles and the plane y =
 * 0 after each one. SimpleMove turns a speed plus accumulated gravity into a displacement for
 * Move. Move fills near_ once, has Resolve correct the position step by step from the contacts
 * Measure works out, and stores position, velocity and flags. Only then does SendHits report the
 * touches collected in touches_, because a callback may call Move again and overwrite both lists.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {
// A long move is cut into steps of at most half the radius, so thin walls are not skipped;
// beyond this many steps the rest is taken in larger strides.
constexpr int kMaxSteps = 64;
constexpr int kIterations = 4;

// How the capsule's core segment [p, q] with radius r meets an obstacle: the gap between the
// core and the obstacle, the nearest points, the direction out of the obstacle and how deep
// the capsule is in it (negative when apart).
struct Contact {
  float distance, depth;
  Vector3 normal, onSegment, onShape;
};

Contact Measure(const ColliderShape& shape, const Vector3& p, const Vector3& q, float r) {
  Contact c;
  c.distance = shape.SegmentDistance(p, q, c.onSegment, c.onShape);
  if (c.distance > 1e-6f) {
    c.normal = (c.onSegment - c.onShape) / c.distance;
    c.depth = r - c.distance;
    return c;
  }
  // The core is inside the obstacle: leave the shortest way.
  if (shape.kind == ShapeKind::Box) {
    // The exit depth only brings the core to the box face; adding r takes the whole capsule out.
    float inside = 0.0f;
    shape.BoxExit(c.onSegment, c.normal, inside);
    c.depth = inside + r;
    return c;
  }
  // For a sphere a equals b, so the axis is zero: the floor on the divisor avoids 0/0 and the
  // nearest core point is a itself.
  const Vector3 axis = shape.b - shape.a;
  const float along =
      Vector3::Dot(c.onSegment - shape.a, axis) / std::fmax(axis.sqrMagnitude(), 1e-12f);
  const Vector3 core = shape.a + axis * Mathf::Clamp01(along);
  c.normal = (c.onSegment - core).normalized();
  // A point exactly on the obstacle's core has no sideways direction, so up is chosen.
  if (c.normal.sqrMagnitude() == 0.0f) c.normal = Vector3::up();
  // With an obstacle radius of 1, a point 0.4 from its core and r = 0.5, the depth is 1 - 0.4 +
  // 0.5 = 1.1.
  c.depth = shape.radius - (c.onSegment - core).magnitude() + r;
  return c;
}

}  // namespace

void CharacterController::radius(float value) {
  radius_ = value < 0.0f ? 0.0f : value;
  ShapeChanged();
}

void CharacterController::height(float value) {
  height_ = value < 0.0f ? 0.0f : value;
  ShapeChanged();
}

void CharacterController::slopeLimit(float degrees) {
  slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f);
  // Cached for the walkable test in Resolve, so the two fields must change together. At 45 degrees
  // it is about 0.707.
  cosSlope_ = PortableMath::Cos(slopeLimit_ * Mathf::Deg2Rad);
}

CharacterController::Capsule CharacterController::WorldCapsule() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  Capsule c;
  c.r = radius_ * std::fmax(std::fabs(s.x), std::fabs(s.z));
  // Never below the radius, so the half segment in WorldShape and Resolve cannot turn negative:
  // height 0.6 with radius 0.5 at unit scale acts as a sphere.
  c.halfHeight = std::fmax(height_ * std::fabs(s.y) * 0.5f, c.r);
  c.offset = t->TransformPoint(center()) - t->position();
  return c;
}

ColliderShape CharacterController::WorldShape() const {
  const Capsule c = WorldCapsule();
  const Vector3 mid = transform()->position() + c.offset;
  const Vector3 half(0.0f, c.halfHeight - c.r, 0.0f);
  return ColliderShape::Capsule(mid - half, mid + half, c.r);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  if (!isActiveAndEnabled()) return false;
  const float dt = Time::deltaTime();
  if (!(dt > 0.0f)) return isGrounded_;
  // Gravity is added before the displacement is computed, on the ground too. With gravity -10 and
  // dt 0.02 from rest, the speed becomes -0.2 and the first drop is 0.004.
  fallVelocity_ += Physics::gravity() * dt;
  const Vector3 motion = Vector3(speed.x, 0.0f, speed.z) * dt + fallVelocity_ * dt;
  Move(motion);
  if (isGrounded_) fallVelocity_ = Vector3::zero();
  return isGrounded_;
}

void CharacterController::Record(Collider* c, const Vector3& point, const Vector3& normal,
                                 float travelled) {
  // One entry per collider, keeping the point and distance of its first touch, although several
  // steps and passes may meet it again.
  for (const Touch& t : touches_)
    if (t.collider == c) return;
  touches_.push_back({Handle<Collider>(c), point, normal, travelled});
}

void CharacterController::Resolve(Vector3& pos, const Capsule& cap, const Vector3& moveDir,
                                  float travelled, bool wasGrounded, CollisionFlags& flags) {
  const float r = cap.r;
  const Vector3 half(0.0f, cap.halfHeight - r, 0.0f);
  // Leaving one obstacle can push the capsule into another, so the list is gone through again
  // until a pass moves nothing, at most kIterations times.
  for (int iter = 0; iter < kIterations; ++iter) {
    bool pushed = false;
    for (const PhysicsCandidate& cand : near_) {
      // Recomputed for each candidate because an earlier push in this pass may have moved pos.
      const Vector3 mid = pos + cap.offset;
      const Vector3 p = mid - half, q = mid + half;
      const float bottom = mid.y - cap.halfHeight;
      const Contact c = Measure(cand.shape, p, q, r);
      const bool walkable = c.normal.y >= cosSlope_ - 1e-4f;
      if (c.distance < r + skinWidth_) {
        // Only a surface facing against the move is recorded; with zero motion the dot product is
        // 0 and there are no hits.
        if (Vector3::Dot(c.normal, moveDir) < 0.0f)
          Record(cand.collider, c.onShape, c.normal, travelled);
        // An upward move is not grounded by mere closeness, so the skin does not hold a rising
        // capsule to the floor.
        if (walkable && moveDir.y <= 0.0f) flags |= CollisionFlags::Below;
      }
      if (c.depth <= 0.0f) continue;
      Vector3 push = c.normal * c.depth;
      if (walkable) {
        flags |= CollisionFlags::Below;
      } else if (c.normal.y < -0.5f) {
        flags |= CollisionFlags::Above;
      } else {
        const float rise = c.onShape.y - bottom;
        // With a stepOffset of 0.3, a contact 0.2 above the bottom lifts the capsule by 0.2001,
        // while one at 0.5 blocks it.
        if (wasGrounded && rise > 0.0f && rise <= stepOffset_) {
          // A low ledge: step up onto it rather than being stopped.
          push = Vector3(0.0f, rise + 1e-4f, 0.0f);
          flags |= CollisionFlags::Below;
        } else {
          flags |= CollisionFlags::Sides;
          // Too steep to climb: push out sideways only, to where the contact sits on the rim.
          Vector3 flat(c.normal.x, 0.0f, c.normal.z);
          const float flatLen = flat.magnitude();
          if (flatLen > 1e-5f && c.distance > 1e-6f) {
            flat = flat / flatLen;
            const float dy = c.onSegment.y - c.onShape.y;
            const float h = std::sqrt(std::fmax(c.distance * c.distance - dy * dy, 0.0f));
            const float need = std::sqrt(std::fmax(r * r - dy * dy, 0.0f));
            // Both lengths are horizontal gaps at height difference dy: h is the present one, need
            // the one where the distance equals r. For r = 0.5, dy = 0.3 and distance 0.45, h is
            // about 0.335 and need 0.4, so the push is about 0.065. Pushing along the normal
            // instead would add height and let the capsule creep up the slope.
            push = flat * (need - h + 1e-5f);
          }
        }
      }
      pos += push;
      pushed = true;
    }
    const float bottom = pos.y + cap.offset.y - cap.halfHeight;
    if (bottom < 0.0f) {
      pos.y -= bottom;
      flags |= CollisionFlags::Below;
    } else if (bottom <= skinWidth_ && moveDir.y <= 0.0f) {
      flags |= CollisionFlags::Below;
    }
    if (!pushed) break;
  }
}

void CharacterController::GatherObstacles(const Vector3& lo, const Vector3& hi) {
  Transform* t = transform();
  gameObject()->scene()->System<PhysicsWorld>().QueryBounds(lo, hi, Physics::AllLayers, false,
                                                            near_);
  const int myLayer = gameObject()->layer();
  std::size_t w = 0;
  for (std::size_t i = 0; i < near_.size(); ++i) {
    Collider* c = near_[i].collider;
    if (c == this || c->transform()->IsChildOf(t) ||
        Physics::GetIgnoreLayerCollision(myLayer, c->gameObject()->layer()))
      continue;
    // Compacts the list in place, keeping the order of the survivors.
    near_[w++] = near_[i];
  }
  near_.resize(w);
}

void CharacterController::SendHits(const Vector3& moveDir) {
  if (touches_.empty()) return;
  // Callbacks may move this controller again, so they get their own copy of the list.
  std::vector<Touch> touched;
  touched.swap(touches_);
  const Handle<CharacterController> self(this);
  for (const Touch& touch : touched) {
    Collider* c = touch.collider.get();
    if (!c) continue;
    ControllerColliderHit hit{this,         c,       c->gameObject(), c->transform(), touch.point,
                              touch.normal, moveDir, touch.moveLength};
    GameObject* go = gameObject();
    // The count is taken before the callbacks, so components appended by one do not get this hit;
    // the size is checked again below in case some were removed.
    const std::size_t n = go->components().size();
    for (std::size_t k = 0; k < n; ++k) {
      if (!self.get() || !touch.collider.get()) break;
      const auto& comps = go->components();
      if (k >= comps.size()) break;
      Component* comp = comps[k].get();
      if (comp->isActiveAndEnabled()) comp->OnControllerColliderHit(hit);
    }
    if (!self.get()) return;
  }
  touched.clear();
  // Hands the larger buffer back so later moves need not allocate again.
  if (touches_.capacity() < touched.capacity()) touches_.swap(touched);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!isActiveAndEnabled()) return CollisionFlags::None;
  Transform* t = transform();
  const Capsule cap = WorldCapsule();
  const Vector3 start = t->position();
  const Vector3 end = start + motion;
  const float reach = cap.r + skinWidth_;
  // Grown by the skin as well, so that surfaces merely within contact tolerance are gathered too.
  const Vector3 ext(reach, cap.halfHeight + skinWidth_, reach);
  GatherObstacles(Vector3::Min(start, end) + cap.offset - ext,
                  Vector3::Max(start, end) + cap.offset + ext);

  const float length = motion.magnitude();
  const Vector3 moveDir = length > 0.0f ? motion / length : Vector3::zero();
  const float stride = std::fmax(cap.r * 0.5f, 1e-3f);
  // At radius 0.5 the stride is 0.25, so a move of 1 takes 4 steps and one beyond 16 stays at 64
  // longer steps. The minimum of 1 lets a zero motion still resolve overlaps and refresh
  // grounding.
  const int steps = static_cast<int>(
      Mathf::Clamp(std::ceil(length / stride), 1.0f, static_cast<float>(kMaxSteps)));
  const Vector3 step = motion / static_cast<float>(steps);
  const bool wasGrounded = isGrounded_;
  CollisionFlags flags = CollisionFlags::None;
  touches_.clear();
  Vector3 pos = start;
  for (int i = 0; i < steps; ++i) {
    pos += step;
    Resolve(pos, cap, moveDir, length * static_cast<float>(i + 1) / static_cast<float>(steps),
            wasGrounded, flags);
  }
  t->position(pos);
  const float dt = Time::deltaTime();
  // Taken from the distance really covered, so a blocked move reports less than was asked for.
  velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::zero();
  collisionFlags_ = flags;
  isGrounded_ = (flags & CollisionFlags::Below) != CollisionFlags::None;

  SendHits(moveDir);
  return flags;
}

}  // namespace swarm
