/*
 * Forwards queries and syncs to the current scene's PhysicsWorld, while gravity, the auto-sync
 * flag and the ignored layer pairs live in one Settings shared by all scenes. The world reads
 * these back: EnsureSynced checks the flag before a query, and Step fetches the layer masks before
 * pairing colliders.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace swarm {
namespace {

struct Settings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool autoSync = false;
  // Bit b of ignored[a] is set when layers a and b ignore each other. Rows must stay symmetric,
  // because contact pairing tests only one side's row.
  std::uint32_t ignored[32] = {};
};

Settings& settings() {
  static Settings s;
  return s;
}

PhysicsWorld& world() {
  // Looked up on each call, so a scene change needs no reset here; a current scene must exist.
  return Scene::current()->System<PhysicsWorld>();
}

}  // namespace

Vector3 Physics::gravity() {
  return settings().gravity;
}
void Physics::gravity(const Vector3& value) {
  settings().gravity = value;
}

bool Physics::autoSyncTransforms() {
  return settings().autoSync;
}
void Physics::autoSyncTransforms(bool value) {
  settings().autoSync = value;
}
void Physics::SyncTransforms() {
  world().SyncTransforms();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius,
                                              std::uint32_t layerMask) {
  std::vector<Collider*> out;
  world().OverlapSphere(position, radius, layerMask, out);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius,
                                   std::vector<Collider*>& results, std::uint32_t layerMask) {
  // A negative or NaN radius leaves results empty and returns 0.
  return world().OverlapSphere(position, radius, layerMask, results);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask) {
  return world().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, std::uint32_t layerMask) {
  // The world normalizes direction, so maxDistance is a true length; hitInfo is written only on a
  // hit.
  return world().Raycast(origin, direction, maxDistance, layerMask, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  return world().Raycast(ray.origin, ray.direction, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance,
                      std::uint32_t layerMask) {
  return world().Raycast(ray.origin, ray.direction, maxDistance, layerMask, &hitInfo);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
  auto& m = settings().ignored;
  if (ignore) {
    // Ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    m[layer1] |= 1u << layer2;
    m[layer2] |= 1u << layer1;
  } else {
    m[layer1] &= ~(1u << layer2);
    m[layer2] &= ~(1u << layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (settings().ignored[layer1] >> layer2) & 1u;
}

}  // namespace swarm

namespace swarm {

std::uint32_t Physics::GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer > 31) return 0;
  // With only layer 5 ignored, the row 0x20 becomes 0xFFFFFFDF.
  return ~settings().ignored[layer];
}

}  // namespace swarm
