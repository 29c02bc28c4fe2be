#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace swarm {

class Collider;

// Physics queries and settings for the current scene (see PhysicsWorld for how colliders are
// synced, ordered and paired).
//
// Queries include triggers and see only enabled colliders on active objects. Overlap results
// come in ascending registration order: the order in which the colliders were last enabled, so
// the first result is the longest-standing one and a reused pooled copy sorts last.
// Ray queries report the nearest hit (ties go to the earlier registration); a ray that starts
// inside a collider does not hit that collider.
class Physics {
 public:
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Acceleration for character controllers (default (0, -9.81, 0)).
  static Vector3 gravity();
  static void gravity(const Vector3& value);

  // When on, every query re-reads all transforms first (slow; off by default).
  static bool autoSyncTransforms();
  static void autoSyncTransforms(bool value);
  // Re-reads every collider's pose now, e.g. after teleporting something that is queried in
  // the same frame phase.
  static void SyncTransforms();

  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                              std::uint32_t layerMask = AllLayers);
  // As OverlapSphere into `results` (cleared first); returns the count. Allocation-free once
  // `results` has grown.
  static int OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::vector<Collider*>& results,
                                   std::uint32_t layerMask = AllLayers);

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      std::uint32_t layerMask = AllLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Infinity, std::uint32_t layerMask = AllLayers);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                      std::uint32_t layerMask = AllLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                      std::uint32_t layerMask = AllLayers);

  // Colliders on ignored layer pairs form no trigger contacts and do not block controllers.
  // Queries are unaffected. Layers outside 0..31 are ignored.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that `layer` collides with, as a mask (0 outside 0..31).
  static std::uint32_t GetLayerCollisionMask(int layer);
};

}  // namespace swarm
