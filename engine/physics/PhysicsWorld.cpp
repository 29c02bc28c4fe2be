/*
 * Keeps a scene's colliders in slots, answers overlap, box and ray queries on them, and finds the
 * trigger contacts of each step. A transform is turned into a world shape by Refresh, which Sync
 * calls for every live slot before handing the result to the broad phase. Frame hooks merely mark
 * the poses as stale, and the next query pays for the sync. Bodies registered or reshaped after a
 * sync wait in the fresh list, which queries read beside the grid. Step syncs, collects pairs and
 * updates the contact set, and DispatchContacts later sends the changes, so the two must run in
 * that order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSet.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RaycastHit.h"

namespace swarm {
namespace {

constexpr std::uint8_t kAlive = PhysicsBody::kAlive;
constexpr std::uint8_t kFresh = PhysicsBody::kFresh;
constexpr std::uint8_t kTrigger = PhysicsBody::kTrigger;
constexpr std::uint8_t kStatic = PhysicsBody::kStatic;

// The range check comes before the shift, because shifting a 32-bit mask by a negative amount or
// by 32 or more is undefined. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
bool OnLayer(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// The comparisons are inclusive, so boxes that share just a face, an edge or a corner meet.
bool BoxesMeet(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1) {
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
         a1.z >= b0.z;
}

}  // namespace

struct PhysicsWorld::State {
  // bodies is declared ahead of broad, so it is already constructed when it is passed here.
  explicit State(Scene& s) : scene(s), broad(bodies) {}

  // Costs one increment however often it is called: several invalidations between two queries lead
  // to a single sync.
  void Invalidate() { ++epoch; }
  void EnsureSynced() {
    if (syncedEpoch != epoch || Physics::autoSyncTransforms()) Sync();
  }
  void Sync();
  // Re-reads the collider's shape (and, when fresh, its layer and trigger flag); false when
  // nothing had changed.
  bool Refresh(std::uint32_t slot);
  std::uint32_t NextStamp();
  void SortByOrder(std::vector<std::uint32_t>& slots) const;
  // Calls fn(slot) once for every live body whose bounds meet [min, max].
  template <class F>
  void Visit(const Vector3& min, const Vector3& max, F&& fn);
  // The few large bodies kept out of the grid meet everything through a query.
  void FindLargePairs(const std::uint32_t (&meets)[32]);

  Scene& scene;
  // An id of 0 stands for no hook, and the destructor skips it.
  int hooks[6] = {0, 0, 0, 0, 0, 0};
  float cellSize = 4.0f;
  std::uint64_t epoch = 1;
  // Starts unequal to epoch, so the first query syncs even if no hook has run yet.
  std::uint64_t syncedEpoch = 0;
  std::uint64_t nextOrder = 0;
  std::uint32_t stamp = 0;
  std::size_t liveCount = 0;
  std::vector<PhysicsBody> bodies;  // by slot
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> releasedSlots;  // free again after the next sync
  // Slots registered or reshaped since the last sync. An entry may outlive its collider, so
  // readers check the flags before using it.
  std::vector<std::uint32_t> fresh;
  BroadPhase broad;
  // Scratch shared by OverlapSphere and QueryBounds, holding slots until they are sorted. Each
  // clears it before use.
  std::vector<std::uint32_t> hits;
  FoundPairs found;
  ContactSet contacts;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : state_(std::make_unique<State>(scene)) {
  State& s = *state_;
  s.hooks[0] = scene.AddHook(
      FramePhase::Physics, [this] { Step(); }, 0);
  s.hooks[1] = scene.AddHook(
      FramePhase::Contacts, [this] { DispatchContacts(); }, 0);
  // Anything may have moved when a phase ends; the next query re-reads the transforms.
  State* state = state_.get();
  s.hooks[2] = scene.AddHook(
      FramePhase::Input, [state] { state->Invalidate(); }, -1000);
  s.hooks[3] = scene.AddHook(
      FramePhase::AfterUpdate, [state] { state->Invalidate(); }, 1000);
  s.hooks[4] = scene.AddHook(
      FramePhase::Tweens, [state] { state->Invalidate(); }, 1000);
  s.hooks[5] = scene.AddHook(
      FramePhase::AfterLateUpdate, [state] { state->Invalidate(); }, -1000);
}

// The hooks go first, since their lambdas hold raw pointers to this world and its state.
PhysicsWorld::~PhysicsWorld() {
  for (int id : state_->hooks)
    if (id) state_->scene.RemoveHook(id);
  // Colliders normally leave before the world; any left must not point at it afterwards.
  for (PhysicsBody& b : state_->bodies)
    if (b.collider) {
      b.collider->world_ = nullptr;
      b.collider->bodySlot_ = -1;
    }
}

float PhysicsWorld::cellSize() const {
  return state_->cellSize;
}

void PhysicsWorld::cellSize(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(value > 0.0f)) return;
  state_->cellSize = value;
  state_->broad.cellSize(value);
  state_->Invalidate();
}

std::size_t PhysicsWorld::colliderCount() const {
  // Counted separately because bodies.size() also includes released and free slots.
  return state_->liveCount;
}

std::size_t PhysicsWorld::contactCount() const {
  return state_->contacts.size();
}

std::size_t PhysicsWorld::shapeTestCount() const {
  return state_->found.shapeTests;
}

void PhysicsWorld::Register(Collider* c) {
  // A collider already registered here keeps its slot and its registration number, so a repeated
  // call does not move it back in the query order.
  if (c->world_ == this && c->bodySlot_ >= 0) return;
  State& s = *state_;
  std::uint32_t slot;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(s.bodies.size());
    s.bodies.emplace_back();
  }
  PhysicsBody& b = s.bodies[slot];
  // Wipes what the slot's previous holder left behind, such as its query stamp and sphere radius.
  b = PhysicsBody{};
  b.collider = c;
  b.object = c->gameObject();
  b.transform = c->transform();
  // Incremented before use, so numbers start at 1. A reused slot still gets a new number, which
  // keeps its contacts distinct from those of the previous holder.
  b.order = ++s.nextOrder;
  b.flags = kAlive | kFresh;
  s.fresh.push_back(slot);
  c->world_ = this;
  c->bodySlot_ = static_cast<int>(slot);
  ++s.liveCount;
}

void PhysicsWorld::Unregister(Collider* c) {
  if (c->world_ != this || c->bodySlot_ < 0) return;
  State& s = *state_;
  PhysicsBody& b = s.bodies[static_cast<std::size_t>(c->bodySlot_)];
  // With no flags set, queries and Sync pass over the slot even while the grid or the fresh list
  // still names it.
  b.flags = 0;
  b.collider = nullptr;
  // The grid may still name the slot until the next sync, so it is not reused before then.
  s.releasedSlots.push_back(static_cast<std::uint32_t>(c->bodySlot_));
  c->world_ = nullptr;
  c->bodySlot_ = -1;
  --s.liveCount;
}

void PhysicsWorld::Reshape(Collider* c) {
  if (c->world_ != this || c->bodySlot_ < 0) return;
  PhysicsBody& b = state_->bodies[static_cast<std::size_t>(c->bodySlot_)];
  // Already listed, so a second entry is not added. However many properties change between syncs,
  // the body stands in the fresh list once.
  if (b.flags & kFresh) return;
  b.flags |= kFresh;
  state_->fresh.push_back(static_cast<std::uint32_t>(c->bodySlot_));
}

// Leaves kFresh set, so a fresh body is worked out again by each query that reaches it until Sync
// clears the flag.
bool PhysicsWorld::State::Refresh(std::uint32_t slot) {
  PhysicsBody& b = bodies[slot];
  // A collider that has not moved (a tree, a monster standing) keeps its shape; a fresh one
  // (just enabled, resized, re-centred, put on another layer, made static) is always worked out
  // again.
  const std::uint32_t changes = b.transform->changes();
  const bool isFresh = (b.flags & kFresh) != 0;
  if (!isFresh && changes == b.poseChanges) return false;
  if (isFresh) {
    float radius = 0.0f;
    b.sphereRadius = b.collider->SphereAtOrigin(radius) ? radius : -1.0f;
  }
  if (b.sphereRadius >= 0.0f) {
    // As SphereCollider::WorldShapeInto works it out for a sphere at the origin.
    Vector3 position, scale;
    Quaternion rotation;
    b.transform->GetWorldPose(position, rotation, scale);
    // The largest absolute scale applies, so a mirrored axis still gives a positive radius. A
    // radius of 0.5 under scale (1, -3, 2) gives k = 3 and a world radius of 1.5.
    const float k = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    b.shape.kind = ShapeKind::Sphere;
    b.shape.a = b.shape.b = position;
    b.shape.radius = b.sphereRadius * k;
  } else {
    b.collider->WorldShapeInto(b.shape);
  }
  if (b.shape.kind == ShapeKind::Sphere) {
    const Vector3 r(b.shape.radius, b.shape.radius, b.shape.radius);
    b.min = b.shape.a - r;
    b.max = b.shape.a + r;
  } else {
    b.shape.Bounds(b.min, b.max);
  }
  b.poseChanges = changes;
  if (isFresh) {
    // Masking keeps the layer within 0..31, as it indexes the 32-entry table in MayPair. Layer 33,
    // for example, becomes 1.
    b.layer = static_cast<std::int8_t>(b.object->layer() & 31);
    // Both bits are cleared before being set again, so a collider that stopped being a trigger or
    // static loses the old bit. The alive and fresh bits are kept.
    b.flags = static_cast<std::uint8_t>((b.flags & ~(kTrigger | kStatic)) |
                                        (b.collider->isTrigger() ? kTrigger : 0) |
                                        (b.collider->isStatic() ? kStatic : 0));
  }
  return true;
}

std::uint32_t PhysicsWorld::State::NextStamp() {
  // Stamp 0 means not looked at yet. When the counter wraps, all stamps are reset and counting
  // resumes at 1; otherwise a stamp left from long ago could match and hide a body from a query.
  if (++stamp == 0) {
    for (PhysicsBody& b : bodies) b.stamp = 0;
    stamp = 1;
  }
  return stamp;
}

void PhysicsWorld::SyncTransforms() {
  state_->Sync();
}

void PhysicsWorld::State::Sync() {
  broad.BeginSync();
  // Colliders gone since the last sync leave the grid; then their slots may be used again.
  for (std::uint32_t slot : releasedSlots) broad.Remove(slot);
  freeSlots.insert(freeSlots.end(), releasedSlots.begin(), releasedSlots.end());
  releasedSlots.clear();
  // The loop below covers all live bodies, fresh ones included, so the list can be emptied first.
  fresh.clear();
  for (std::size_t s = 0; s < bodies.size(); ++s) {
    PhysicsBody& b = bodies[s];
    if (!(b.flags & kAlive)) continue;
    const auto slot = static_cast<std::uint32_t>(s);
    // Saved before the flag is cleared, because Refresh needs the flag set and Place needs to know
    // it was.
    const bool wasFresh = (b.flags & kFresh) != 0;
    const bool moved = Refresh(slot);
    b.flags &= static_cast<std::uint8_t>(~kFresh);
    broad.Place(slot, moved, wasFresh);
  }
  broad.EndSync();
  syncedEpoch = epoch;
}

// A body listed in several cells is handed over once, thanks to its stamp. fn must not start
// another Visit: the inner one would overwrite stamps, and the outer one could then report a body
// twice.
template <class F>
void PhysicsWorld::State::Visit(const Vector3& min, const Vector3& max, F&& fn) {
  const std::uint32_t now = NextStamp();
  // A fresh body is looked at below as it is now, not where the grid lists it.
  broad.ForEachListed(min, max, [&](std::uint32_t slot) {
    PhysicsBody& b = bodies[slot];
    if ((b.flags & (kAlive | kFresh)) != kAlive || b.stamp == now) return;
    b.stamp = now;
    if (BoxesMeet(min, max, b.min, b.max)) fn(slot);
  });
  for (std::uint32_t slot : fresh) {
    PhysicsBody& b = bodies[slot];
    if ((b.flags & (kAlive | kFresh)) != (kAlive | kFresh) || b.stamp == now) continue;
    b.stamp = now;
    Refresh(slot);
    if (BoxesMeet(min, max, b.min, b.max)) fn(slot);
  }
}

// Slot order says nothing about age: if slot 0 was reused and holds number 5 while slot 1 holds 2,
// the result is 1, 0. Numbers are unique, so the unstable sort still gives one fixed order.
void PhysicsWorld::State::SortByOrder(std::vector<std::uint32_t>& slots) const {
  const PhysicsBody* const b = bodies.data();
  std::sort(slots.begin(), slots.end(),
            [b](std::uint32_t x, std::uint32_t y) { return b[x].order < b[y].order; });
}

int PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask,
                                std::vector<Collider*>& out) {
  out.clear();
  // Refuses negative and NaN radii, with out already emptied. A radius of zero is allowed and
  // tests a point.
  if (!(radius >= 0.0f)) return 0;
  State& s = *state_;
  s.EnsureSynced();
  s.hits.clear();
  const Vector3 r(radius, radius, radius);
  s.Visit(centre - r, centre + r, [&](std::uint32_t slot) {
    const PhysicsBody& b = s.bodies[slot];
    // The box from Visit is only a first sieve. With radius 2 around the origin, a tiny sphere at
    // (1.9, 1.9, 1.9) passes it but lies about 3.29 away, and is rejected here.
    if (OnLayer(layerMask, b.layer) && b.shape.OverlapsSphere(centre, radius))
      s.hits.push_back(slot);
  });
  s.SortByOrder(s.hits);
  for (std::uint32_t slot : s.hits) out.push_back(s.bodies[slot].collider);
  return static_cast<int>(out.size());
}

// Compares bounds and not shapes, so a result may not truly touch the box; the caller gets a copy
// of each shape to test further.
void PhysicsWorld::QueryBounds(const Vector3& min, const Vector3& max, std::uint32_t layerMask,
                               bool includeTriggers, std::vector<PhysicsCandidate>& out) {
  out.clear();
  State& s = *state_;
  s.EnsureSynced();
  s.hits.clear();
  s.Visit(min, max, [&](std::uint32_t slot) {
    const PhysicsBody& b = s.bodies[slot];
    if (!includeTriggers && (b.flags & kTrigger)) return;
    if (OnLayer(layerMask, b.layer)) s.hits.push_back(slot);
  });
  s.SortByOrder(s.hits);
  for (std::uint32_t slot : s.hits) {
    const PhysicsBody& b = s.bodies[slot];
    out.push_back({b.collider, b.order, b.shape});
  }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit) {
  const Vector3 d = direction.normalized();
  if (d.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
  State& s = *state_;
  s.EnsureSynced();
  float best = maxDistance;
  // The highest possible number lets a hit at exactly maxDistance win through the tie rule below,
  // although it is not nearer than the starting best.
  std::uint64_t bestOrder = std::numeric_limits<std::uint64_t>::max();
  Collider* bestCollider = nullptr;
  Vector3 bestNormal;
  auto test = [&](std::uint32_t slot) {
    const PhysicsBody& b = s.bodies[slot];
    if (!OnLayer(layerMask, b.layer)) return;
    float t = 0.0f;
    Vector3 n;
    if (!b.shape.Raycast(origin, d, best, t, n)) return;
    // Makes the result independent of visiting order: of two hits at distance 3 with numbers 8 and
    // 5, number 5 wins whichever is tested first.
    if (t < best || (t == best && b.order < bestOrder)) {
      best = t;
      bestOrder = b.order;
      bestCollider = b.collider;
      bestNormal = n;
    }
  };
  // Large and fresh bodies are tested ahead of the grid, so best may already be shorter than
  // maxDistance when the walk starts. A large body that is also fresh is left to the second loop.
  for (std::uint32_t slot : s.broad.large())
    if ((s.bodies[slot].flags & (kAlive | kFresh)) == kAlive) test(slot);
  for (std::uint32_t slot : s.fresh) {
    if ((s.bodies[slot].flags & (kAlive | kFresh)) != (kAlive | kFresh)) continue;
    s.Refresh(slot);
    test(slot);
  }
  const std::uint32_t now = s.NextStamp();
  s.broad.WalkRay(origin, d, maxDistance, best, [&](std::uint32_t slot) {
    PhysicsBody& b = s.bodies[slot];
    if ((b.flags & (kAlive | kFresh)) != kAlive || b.stamp == now) return;
    b.stamp = now;
    test(slot);
  });
  if (!bestCollider) return false;
  // Filled in on a hit alone; after a miss the caller's struct is unchanged.
  if (hit) {
    hit->point = origin + d * best;
    hit->normal = bestNormal;
    hit->distance = best;
    hit->collider = bestCollider;
    hit->transform = bestCollider->transform();
  }
  return true;
}

void PhysicsWorld::Step() {
  State& s = *state_;
  s.Sync();
  std::uint32_t meets[32];
  // Rebuilt at each step, so a change to the ignored layers counts from the next step on.
  for (int l = 0; l < 32; ++l) meets[l] = Physics::GetLayerCollisionMask(l);
  // Both pair searches append to found, so it has to be emptied before the first of them.
  s.found.pairs.clear();
  s.found.shapeTests = 0;
  s.broad.FindCellPairs(meets, s.found);
  s.FindLargePairs(meets);
  s.contacts.Update(s.found.pairs, s.bodies);
}

void PhysicsWorld::State::FindLargePairs(const std::uint32_t (&meets)[32]) {
  for (std::uint32_t slot : broad.large()) {
    const PhysicsBody& x = bodies[slot];
    Visit(x.min, x.max, [&](std::uint32_t other) {
      // Of large bodies numbered 3 and 7, the visit from 3 adds the pair and the visit from 7
      // skips it. The equality also drops the body itself, which meets its own bounds.
      if (broad.IsLarge(other) && bodies[other].order <= x.order)
        return;  // two large ones pair once
      AddPairIfTouching(bodies, slot, other, meets, found);
    });
  }
}

void PhysicsWorld::DispatchContacts() {
  state_->contacts.Dispatch(state_->scene);
  // The callbacks just sent may have moved objects, so the next query must read the transforms
  // again.
  state_->Invalidate();
}

}  // namespace swarm
