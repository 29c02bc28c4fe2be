#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsCandidate.h"

namespace swarm {

class Collider;
class GameObject;
class Transform;
struct RaycastHit;

// The colliders of one scene: a broad phase, the overlap and ray queries, and trigger contacts.
//
// Broad phase: a uniform grid over the ground plane (x, z), cellSize units square (4 by default).
// Its cells are kept from one sync to the next and found through a hash table of their
// coordinates, so the arena needs no bounds, and a sync moves only the colliders whose cells
// changed. A collider sits in every cell its bounds cover; one that would cover more than 64
// cells is kept on a short list that every query checks. Contacts are looked for cell by cell,
// each pair once (in the cell where the two bounds begin to overlap).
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
// same object never pair; layers ignored by Physics::IgnoreLayerCollision neither). No rigid body
// is needed: any overlapping pair with a trigger reports. A pair is identified by the two
// registrations, so a collider that is disabled and enabled again, even between two steps, ends
// its old contacts and begins new ones. The differences from the previous step are buffered
// and sent in the Contacts hook: first every exit, then every enter, each sorted by the pair's
// (lower, higher) registration number. Each callback goes to every active and enabled component
// of both objects that declares it, the lower-numbered collider's object first, with the other
// collider as the argument. A collider that left (disabled, or its object deactivated) still sends its exits;
// when one side has been destroyed by the time of sending, that exit is dropped, as there is
// nothing left to pass.
class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  float cellSize() const { return cellSize_; }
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

  std::size_t colliderCount() const { return liveCount_; }
  // Overlapping pairs found at the last step.
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  enum : std::uint8_t { kAlive = 1, kFresh = 2, kTrigger = 4, kLarge = 8 };
  // What a sync reads of a collider that has not changed is only its transform's change count:
  // the object, transform, layer, trigger flag (and a plain sphere's radius) are taken when it
  // registers or is reshaped.
  // The fields that check comes first, and with a sphere's shape they fill the first of the
  // body's two cache lines.
  struct alignas(64) Body {
    const Transform* transform = nullptr;
    std::uint32_t poseChanges = 0;  // the transform's change count the shape was made at
    // A sphere at its object's origin: its unscaled radius (see Collider::SphereAtOrigin), with
    // which a move is worked out from the transform alone; negative for every other collider.
    float sphereRadius = -1.0f;
    Collider* collider = nullptr;
    const GameObject* object = nullptr;
    ColliderShape shape;
  };
  // What the broad phase reads for every candidate, kept apart from the shapes so a scan
  // touches little memory. Fresh: registered or reshaped since the last sync (its listing in
  // the grid, if any, is out of date).
  struct Box {
    Vector3 min, max;
    std::uint64_t order = 0;
    std::uint32_t stamp = 0;
    std::int8_t layer = 0;
    std::uint8_t flags = 0;
  };
  // A box's extent on the ground as the contact search compares it: (min x, min z, -max x,
  // -max z). Two boxes meet on the ground when one's rectangle is, lane by lane, at most the
  // other's with its halves swapped and negated, which is one four-lane comparison and one
  // branch; the four separate sides were two branches that fail at random. The negations are
  // exact, so the answer is the very one the sides give.
  struct alignas(16) Ground {
    float v[4];
  };
  static Ground GroundOf(const Vector3& min, const Vector3& max) {
    return {{min.x, min.z, -max.x, -max.z}};
  }
  // The other side of the comparison: (max x, max z, -min x, -min z).
  static Ground ReachOf(const Vector3& min, const Vector3& max) {
    return {{max.x, max.z, -min.x, -min.z}};
  }
  static bool GroundsMeet(const Ground& reach, const Ground& ground);
  // A collider's place in one cell, with what the contact search rejects most pairs by (the
  // layer and trigger flag), so that most candidates are turned away without reading the box.
  struct Entry {
    std::uint32_t slot;
    std::int8_t layer;
    std::uint8_t flags;
  };
  // One cell of the grid: its colliders, those of one group (see GroupOf) side by side.
  struct Cell {
    int cx = 0, cz = 0;
    std::vector<Entry> items;
  };
  // The cells [x0, x1] x [z0, z1] a collider covers.
  struct CellSpan {
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    bool operator==(const CellSpan&) const = default;
  };
  // Where the grid lists a collider: nowhere, in the cells of `span`, or on large_.
  struct Listing {
    enum : std::uint8_t { kNowhere, kInCells, kOnLarge };
    CellSpan span;
    std::uint8_t where = kNowhere;
  };
  // Colliders of one layer with one trigger flag form a group.
  static int GroupOf(std::int8_t layer, std::uint8_t flags) {
    return layer * 2 + ((flags & kTrigger) ? 1 : 0);
  }
  static int GroupOf(const Entry& e) { return GroupOf(e.layer, e.flags); }
  struct Pair {
    std::uint64_t lo, hi;
    std::uint32_t loSlot, hiSlot;
  };
  struct Contact {
    std::uint64_t lo, hi;
    Handle<Collider> a, b;
  };

  void EnsureSynced();
  CellSpan SpanOf(const Box& x) const {
    return {CellOf(x.min.x), CellOf(x.max.x), CellOf(x.min.z), CellOf(x.max.z)};
  }
  void Invalidate() { ++epoch_; }
  // Re-reads the collider's shape, layer and trigger flag; false when nothing had changed.
  bool Refresh(std::uint32_t slot);
  void SortByOrder(std::vector<std::uint32_t>& slots) const;
  std::uint32_t NextStamp();
  int CellOf(float v) const {
    float c = v * invCell_;
    if (!(c > -kCellLimit)) c = -kCellLimit;  // also catches NaN
    if (c > kCellLimit) c = kCellLimit;
    // Floor by hand: the library call is the larger part of the cost here.
    const int i = static_cast<int>(c);
    return static_cast<float>(i) > c ? i - 1 : i;
  }
  static constexpr float kCellLimit = 1.0e9f;
  // The grid's cells are found through an open-addressing table of their coordinates.
  static constexpr std::uint32_t kNoCell = 0xFFFFFFFFu;
  std::uint32_t FindCell(int cx, int cz) const;  // kNoCell when the grid has no such cell
  std::uint32_t CellAt(int cx, int cz);          // made if missing
  void IndexCells();
  // Takes the collider out of where `listing` says it is, or puts it there.
  void Unlist(std::uint32_t slot, const Listing& listing);
  void List(std::uint32_t slot, const Listing& listing);
  // Drops the cells that have stayed empty, once they outnumber the others.
  void DropEmptyCells();
  // Calls fn(slot) once for every live body whose bounds meet [min, max].
  template <class F>
  void Visit(const Vector3& min, const Vector3& max, F&& fn);
  // Calls visit(slot) for the grid's bodies in the cells along the ray (unit direction d), cell
  // by cell in order, until a cell starts beyond `best` (which visit may lower).
  template <class F>
  void WalkRay(const Vector3& origin, const Vector3& d, float maxDistance, const float& best,
               F&& visit);
  void Send(const Contact& c, bool enter);
  // The table of contacts_, and a lookup in it (kNoContact when the pair is not a contact).
  void IndexContacts();
  std::uint32_t FindContact(std::uint64_t lo, std::uint64_t hi) const;
  void AddPairIfTouching(std::uint32_t a, std::uint32_t b);

  Scene& scene_;
  int hooks_[6] = {0, 0, 0, 0, 0, 0};
  float cellSize_ = 4.0f;
  float invCell_ = 0.25f;
  std::uint64_t epoch_ = 1;
  std::uint64_t syncedEpoch_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::uint32_t stamp_ = 0;
  std::size_t liveCount_ = 0;

  std::vector<Body> bodies_;
  std::vector<Box> boxes_;
  std::vector<Ground> ground_;  // beside boxes_, written with them
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> releasedSlots_;  // free again after the next sync
  std::vector<std::uint32_t> fresh_;
  std::vector<std::uint32_t> large_;
  std::vector<Listing> listing_;  // per slot
  std::vector<Cell> cells_;
  std::vector<std::vector<Entry>> spareItems_;  // the storage of dropped cells, for new ones
  std::size_t fullestCell_ = 0;  // the most colliders a cell has held
  std::vector<std::uint32_t> cellTable_;  // indices into cells_, kNoCell where free
  std::size_t emptyCells_ = 0;
  float gridCellSize_ = 0.0f;  // the cell size the grid's cells were made with
  std::vector<std::uint32_t> runEnd_;  // contact search: where each entry's group ends in its cell
  // Contact search: the candidate pairs of a cell that met on the ground (see Step).
  static constexpr std::size_t kSiftRoom = 4096;
  std::vector<std::uint32_t> siftFrom_, siftTo_;
  bool anyBodies_ = false;
  Vector3 worldMin_, worldMax_;

  std::vector<std::uint32_t> hits_;
  std::vector<Pair> pairs_;
  // contacts_ by pair: open addressing, kNoContact where empty.
  static constexpr std::uint32_t kNoContact = 0xFFFFFFFFu;
  std::vector<std::uint32_t> contactTable_;
  std::vector<std::uint8_t> contactSeen_;  // for each of contacts_: matched at this step
  std::vector<Contact> contacts_;
  std::vector<Contact> nextContacts_;
  std::vector<Contact> exits_;
  std::vector<Contact> enters_;
  std::vector<Contact> sendingExits_;
  std::vector<Contact> sendingEnters_;
};

}  // namespace swarm
