#pragma once

// Private to engine/physics: what PhysicsWorld, its broad phase and its contact set share.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace swarm {

class Collider;
class GameObject;
class Transform;

// A registered collider as the world keeps it, one to a slot. What a sync reads of a collider
// that has not changed is only its transform's change count: the object, transform, layer,
// trigger flag (and a plain sphere's radius) are taken when it registers or is reshaped.
struct PhysicsBody {
  // Fresh: registered or reshaped since the last sync, so its shape, layer and flags are to be
  // read again, and its listing in the broad phase (if any) is out of date.
  enum : std::uint8_t { kAlive = 1, kFresh = 2, kTrigger = 4, kStatic = 8 };

  Collider* collider = nullptr;
  const GameObject* object = nullptr;
  const Transform* transform = nullptr;
  std::uint32_t poseChanges = 0;  // the transform's change count the shape was made at
  // A sphere at its object's origin: its unscaled radius (see Collider::SphereAtOrigin), with
  // which a move is worked out from the transform alone; negative for every other collider.
  float sphereRadius = -1.0f;
  ColliderShape shape;
  Vector3 min, max;         // the shape's bounds
  std::uint64_t order = 0;  // registration number
  std::uint32_t stamp = 0;  // the query that last looked at it, so a query sees it once
  std::int8_t layer = 0;
  std::uint8_t flags = 0;
};

// Two bodies whose shapes touch, by registration number (lo < hi) and slot.
struct BodyPair {
  std::uint64_t lo, hi;
  std::uint32_t loSlot, hiSlot;
};

// What a step's pair search found: the touching pairs, and how many pairs it tested shape
// against shape to find them.
struct FoundPairs {
  std::vector<BodyPair> pairs;
  std::size_t shapeTests = 0;
};

// The contact rules short of the shapes: at least one trigger, not both static, and layers that
// collide (`meets` holds Physics::GetLayerCollisionMask of each layer).
inline bool MayPair(std::int8_t layerA, std::uint8_t flagsA, std::int8_t layerB,
                    std::uint8_t flagsB, const std::uint32_t (&meets)[32]) {
  return ((flagsA | flagsB) & PhysicsBody::kTrigger) && !(flagsA & flagsB & PhysicsBody::kStatic) &&
         ((meets[layerA] >> layerB) & 1u);
}

// Adds (a, b) to `found` when the contact rules let them pair and their shapes touch.
// Colliders on one object never pair.
void AddPairIfTouching(const std::vector<PhysicsBody>& bodies, std::uint32_t a, std::uint32_t b,
                       const std::uint32_t (&meets)[32], FoundPairs& found);

}  // namespace swarm
