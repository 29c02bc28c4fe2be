#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsCandidate.h"

namespace swarm {

class Collider;
struct RaycastHit;

// The colliders of one scene: the overlap and ray queries, and trigger contacts.
//
// Broad phase: a uniform grid over the ground plane (x, z), cellSize units square (4 by
// default), which needs no bounds for the arena. A collider sits in every cell its bounds
// cover; a very large one is checked by every query and every step instead.
//
// Sync: shapes are read from the transforms at every fixed step (the Physics hook) and, lazily,
// by the first query after any frame phase ended (the frame start, the fixed steps, Update with
// the agents, routines and tweens, LateUpdate). Between syncs a query sees the poses (and the
// layers) of the last sync, except for colliders enabled or reshaped since (a size, centre,
// trigger or layer change), which it sees as they are now.
// SyncTransforms() syncs at once; Physics::autoSyncTransforms makes every query sync first.
//
// Order: every registration takes the next number of a counter, and every query returns its
// colliders in ascending order of it, that is in the order they were (last) enabled.
//
// Contacts: at each fixed step every pair with at least one trigger is tested (colliders on the
// same object never pair; two static colliders neither, nor layers ignored by
// Physics::IgnoreLayerCollision). No rigid body is needed: any overlapping pair with a trigger
// reports. A pair is identified by the two registrations, so a collider that is disabled and
// enabled again, even between two steps, ends its old contacts and begins new ones. The differences
// from the previous step are buffered and sent in the Contacts hook: first every exit, then every
// enter, each sorted by the pair's (lower, higher) registration number. Each callback goes to every
// active and enabled component of both objects that declares it, the lower-numbered collider's
// object first, with the other collider as the argument. A collider that left (disabled, or its
// object deactivated) still sends its exits; when one side has been destroyed by the time of
// sending, that exit is dropped, as there is nothing left to pass.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  float cellSize() const;
  // Non-positive values are ignored. Takes effect at the next sync.
  void cellSize(float value);

  // Collider bookkeeping (Collider calls these).
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Reshape(Collider* c);

  void SyncTransforms();
  // Finds this step's contacts and buffers the changes (the Physics hook).
  void Step();
  // Sends the buffered contact changes (the Contacts hook).
  void DispatchContacts();

  // Colliders (triggers included) whose shape meets the sphere, on layers in layerMask, in
  // registration order. Clears `out` first; returns the count. No allocation once `out` and the
  // internal buffers have grown.
  int OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask,
                    std::vector<Collider*>& out);
  // Nearest collider (triggers included) on layers in layerMask along the ray within
  // maxDistance; ties go to the lower registration number. `hit` may be null.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
               std::uint32_t layerMask, RaycastHit* hit);
  // Colliders whose bounds meet the box [min, max], in registration order, with their shapes.
  void QueryBounds(const Vector3& min, const Vector3& max, std::uint32_t layerMask,
                   bool includeTriggers, std::vector<PhysicsCandidate>& out);

  std::size_t colliderCount() const;
  // Overlapping pairs found at the last step.
  std::size_t contactCount() const;
  // Pairs the last step tested shape against shape: those whose bounds met and whom the contact
  // rules let pair. What a step's work grows with.
  std::size_t shapeTestCount() const;

 private:
  struct State;  // PhysicsWorld.cpp
  std::unique_ptr<State> state_;
};

}  // namespace swarm
