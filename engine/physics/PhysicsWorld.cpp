#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace swarm {
namespace {

// Beyond this many cells a collider goes on the list every query checks.
constexpr long long kMaxCellsPerBody = 64;
// Room a new cell starts with at least: a crowd closing in on the hero packs a few dozen
// colliders into a cell, and a cell that grows as it does allocates on the frame path.
constexpr std::size_t kCellCapacity = 64;
// Empty cells kept at least before they are dropped.
constexpr std::size_t kKeptEmptyCells = 4096;

bool OnLayer(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

bool BoxesMeet(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1) {
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
         a1.z >= b0.z;
}

std::uint32_t NextPow2(std::size_t n) {
  std::uint32_t p = 64;
  while (p < n) p <<= 1;
  return p;
}

// An open-addressing table of the indices 0..count-1, slotsPerItem slots to each (rounded up to
// a power of two), hashOf(k) giving where index k starts looking; free slots hold ~0u.
template <class HashOf>
void FillTable(std::vector<std::uint32_t>& table, std::size_t count, std::size_t slotsPerItem,
               HashOf hashOf) {
  const std::uint32_t size = NextPow2(count * slotsPerItem);
  const std::uint32_t mask = size - 1;
  table.assign(size, ~0u);
  for (std::size_t k = 0; k < count; ++k) {
    std::uint32_t at = hashOf(k) & mask;
    while (table[at] != ~0u) at = (at + 1) & mask;
    table[at] = static_cast<std::uint32_t>(k);
  }
}

// Where a pair of registration numbers starts its search in the table of contacts.
std::uint32_t PairHash(std::uint64_t lo, std::uint64_t hi) {
  const std::uint64_t h = lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::uint32_t>(h >> 32);
}

bool PairBefore(std::uint64_t alo, std::uint64_t ahi, std::uint64_t blo, std::uint64_t bhi) {
  return alo != blo ? alo < blo : ahi < bhi;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
  hooks_[0] = scene_.AddHook(
      FramePhase::Physics, [this] { Step(); }, 0);
  hooks_[1] = scene_.AddHook(
      FramePhase::Contacts, [this] { DispatchContacts(); }, 0);
  // Anything may have moved when a phase ends; the next query re-reads the transforms.
  hooks_[2] = scene_.AddHook(
      FramePhase::Input, [this] { Invalidate(); }, -1000);
  hooks_[3] = scene_.AddHook(
      FramePhase::AfterUpdate, [this] { Invalidate(); }, 1000);
  hooks_[4] = scene_.AddHook(
      FramePhase::Tweens, [this] { Invalidate(); }, 1000);
  hooks_[5] = scene_.AddHook(
      FramePhase::AfterLateUpdate, [this] { Invalidate(); }, -1000);
}

PhysicsWorld::~PhysicsWorld() {
  for (int id : hooks_)
    if (id) scene_.RemoveHook(id);
  // Colliders normally leave before the world; any left must not point at it afterwards.
  for (Body& b : bodies_)
    if (b.collider) {
      b.collider->world_ = nullptr;
      b.collider->bodySlot_ = -1;
    }
}

void PhysicsWorld::cellSize(float value) {
  if (!(value > 0.0f)) return;
  cellSize_ = value;
  invCell_ = 1.0f / value;
  Invalidate();
}

void PhysicsWorld::Register(Collider* c) {
  if (c->world_ == this && c->bodySlot_ >= 0) return;
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
    boxes_.emplace_back();
    ground_.emplace_back();
  }
  bodies_[slot] = Body{};
  bodies_[slot].collider = c;
  bodies_[slot].object = c->gameObject();
  bodies_[slot].transform = c->transform();
  Box& x = boxes_[slot];
  x = Box{};
  x.order = ++nextOrder_;
  x.flags = kAlive | kFresh;
  fresh_.push_back(slot);
  c->world_ = this;
  c->bodySlot_ = static_cast<int>(slot);
  ++liveCount_;
}

void PhysicsWorld::Unregister(Collider* c) {
  if (c->world_ != this || c->bodySlot_ < 0) return;
  const auto slot = static_cast<std::size_t>(c->bodySlot_);
  boxes_[slot].flags = 0;
  bodies_[slot].collider = nullptr;
  // The grid may still name the slot until the next sync, so it is not reused before then.
  releasedSlots_.push_back(static_cast<std::uint32_t>(c->bodySlot_));
  c->world_ = nullptr;
  c->bodySlot_ = -1;
  --liveCount_;
}

void PhysicsWorld::Reshape(Collider* c) {
  if (c->world_ != this || c->bodySlot_ < 0) return;
  Box& x = boxes_[static_cast<std::size_t>(c->bodySlot_)];
  if (x.flags & kFresh) return;
  x.flags |= kFresh;
  fresh_.push_back(static_cast<std::uint32_t>(c->bodySlot_));
}

bool PhysicsWorld::Refresh(std::uint32_t slot) {
  Body& b = bodies_[slot];
  Box& x = boxes_[slot];
  // A collider that has not moved (a tree, a monster standing) keeps its shape; a fresh one
  // (just enabled, resized, re-centred, put on another layer) is always worked out again.
  const std::uint32_t changes = b.transform->changes();
  if (!(x.flags & kFresh) && changes == b.poseChanges) return false;
  if (x.flags & kFresh) {
    float radius = 0.0f;
    b.sphereRadius = b.collider->SphereAtOrigin(radius) ? radius : -1.0f;
  }
  if (b.sphereRadius >= 0.0f) {
    // As SphereCollider::WorldShapeInto works it out for a sphere at the origin.
    Vector3 position, scale;
    Quaternion rotation;
    b.transform->GetWorldPose(position, rotation, scale);
    const float k = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    b.shape.kind = ShapeKind::Sphere;
    b.shape.a = b.shape.b = position;
    b.shape.radius = b.sphereRadius * k;
  } else {
    b.collider->WorldShapeInto(b.shape);
  }
  if (b.shape.kind == ShapeKind::Sphere) {
    const Vector3 r(b.shape.radius, b.shape.radius, b.shape.radius);
    x.min = b.shape.a - r;
    x.max = b.shape.a + r;
  } else {
    b.shape.Bounds(x.min, x.max);
  }
  ground_[slot] = GroundOf(x.min, x.max);
  b.poseChanges = changes;
  if (x.flags & kFresh) {
    x.layer = static_cast<std::int8_t>(b.object->layer() & 31);
    x.flags = static_cast<std::uint8_t>((x.flags & ~kTrigger) |
                                        (b.collider->isTrigger() ? kTrigger : 0));
  }
  return true;
}


namespace {
std::uint32_t CellHash(int cx, int cz) {
  std::uint32_t h = static_cast<std::uint32_t>(cx) * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(cz) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}
}  // namespace

std::uint32_t PhysicsWorld::FindCell(int cx, int cz) const {
  if (cellTable_.empty()) return kNoCell;
  const auto mask = static_cast<std::uint32_t>(cellTable_.size() - 1);
  for (std::uint32_t at = CellHash(cx, cz) & mask;; at = (at + 1) & mask) {
    const std::uint32_t k = cellTable_[at];
    if (k == kNoCell || (cells_[k].cx == cx && cells_[k].cz == cz)) return k;
  }
}

std::uint32_t PhysicsWorld::CellAt(int cx, int cz) {
  const std::uint32_t found = FindCell(cx, cz);
  if (found != kNoCell) return found;
  const auto k = static_cast<std::uint32_t>(cells_.size());
  Cell& cell = cells_.emplace_back();
  cell.cx = cx;
  cell.cz = cz;
  if (!spareItems_.empty()) {
    // The storage of a cell dropped earlier: a crowd on the move makes and drops cells all
    // the time, and must not allocate for it.
    cell.items = std::move(spareItems_.back());
    spareItems_.pop_back();
  }
  // Room for as many as the fullest cell so far held (to the next power of two), so that a
  // cell does not grow entry by entry as a crowd closes in.
  std::size_t room = kCellCapacity;
  while (room < fullestCell_) room *= 2;
  cell.items.reserve(room);
  ++emptyCells_;
  if (cellTable_.size() < cells_.size() * 2) {
    IndexCells();
  } else {
    const auto mask = static_cast<std::uint32_t>(cellTable_.size() - 1);
    std::uint32_t at = CellHash(cx, cz) & mask;
    while (cellTable_[at] != kNoCell) at = (at + 1) & mask;
    cellTable_[at] = k;
  }
  return k;
}

void PhysicsWorld::IndexCells() {
  static_assert(kNoCell == ~0u, "the table's free slots");
  FillTable(cellTable_, cells_.size(), 4,
            [this](std::size_t k) { return CellHash(cells_[k].cx, cells_[k].cz); });
}

void PhysicsWorld::Unlist(std::uint32_t slot, const Listing& listing) {
  if (listing.where == Listing::kOnLarge) {
    large_.erase(std::find(large_.begin(), large_.end(), slot));
    return;
  }
  if (listing.where != Listing::kInCells) return;
  const CellSpan& span = listing.span;
  for (int cz = span.z0; cz <= span.z1; ++cz)
    for (int cx = span.x0; cx <= span.x1; ++cx) {
      std::vector<Entry>& items = cells_[FindCell(cx, cz)].items;
      // Erased in place: the entries of a group stay side by side.
      for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].slot == slot) {
          items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      if (items.empty()) ++emptyCells_;
    }
}

void PhysicsWorld::List(std::uint32_t slot, const Listing& listing) {
  if (listing.where == Listing::kOnLarge) {
    large_.push_back(slot);
    return;
  }
  const Box& x = boxes_[slot];
  const Entry entry{slot, x.layer, x.flags};
  const int group = GroupOf(entry);
  const CellSpan& span = listing.span;
  for (int cz = span.z0; cz <= span.z1; ++cz)
    for (int cx = span.x0; cx <= span.x1; ++cx) {
      std::vector<Entry>& items = cells_[CellAt(cx, cz)].items;
      if (items.empty()) --emptyCells_;
      // At the end of its group's run, so groups stay side by side.
      std::size_t at = items.size();
      while (at > 0 && GroupOf(items[at - 1]) > group) --at;
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), entry);
      fullestCell_ = std::max(fullestCell_, items.size());
    }
}

void PhysicsWorld::DropEmptyCells() {
  // Only once the crowd has wandered far: a crowd on the move empties and fills cells all the
  // time, and keeping them (with their storage) costs only a glance at each per step.
  if (emptyCells_ <= kKeptEmptyCells || emptyCells_ <= 3 * (cells_.size() - emptyCells_)) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    if (cells_[r].items.empty()) {
      if (cells_[r].items.capacity() > 0) spareItems_.push_back(std::move(cells_[r].items));
      continue;
    }
    if (w != r) cells_[w] = std::move(cells_[r]);
    ++w;
  }
  cells_.resize(w);
  emptyCells_ = 0;
  IndexCells();
}

std::uint32_t PhysicsWorld::NextStamp() {
  if (++stamp_ == 0) {
    for (Box& x : boxes_) x.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

void PhysicsWorld::EnsureSynced() {
  if (syncedEpoch_ != epoch_ || Physics::autoSyncTransforms()) SyncTransforms();
}


void PhysicsWorld::SyncTransforms() {
  listing_.resize(bodies_.size());
  if (gridCellSize_ != cellSize_) {
    // Every collider's cells change with the cell size: start the grid over.
    for (std::size_t s = 0; s < listing_.size(); ++s) listing_[s].where = Listing::kNowhere;
    cells_.clear();
    cellTable_.clear();
    large_.clear();
    emptyCells_ = 0;
    gridCellSize_ = cellSize_;
  }
  // Colliders gone since the last sync leave the grid; then their slots may be used again.
  for (std::uint32_t slot : releasedSlots_) {
    Unlist(slot, listing_[slot]);
    listing_[slot].where = Listing::kNowhere;
  }
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
  fresh_.clear();
  anyBodies_ = false;
  for (std::size_t s = 0; s < bodies_.size(); ++s) {
    Box& x = boxes_[s];
    if (!(x.flags & kAlive)) continue;
    const auto slot = static_cast<std::uint32_t>(s);
    const bool fresh = (x.flags & kFresh) != 0;
    const bool moved = Refresh(slot);
    x.flags &= static_cast<std::uint8_t>(~kFresh);
    if (!anyBodies_) {
      worldMin_ = x.min;
      worldMax_ = x.max;
      anyBodies_ = true;
    } else {
      worldMin_ = Vector3::Min(worldMin_, x.min);
      worldMax_ = Vector3::Max(worldMax_, x.max);
    }
    // Unchanged and listed (with the current cell size): its cells are the ones it is in.
    if (!moved && !fresh && listing_[s].where != Listing::kNowhere) continue;
    Listing want;
    want.span = SpanOf(x);
    const long long cells = (static_cast<long long>(want.span.x1) - want.span.x0 + 1) *
                            (static_cast<long long>(want.span.z1) - want.span.z0 + 1);
    want.where = cells > kMaxCellsPerBody ? Listing::kOnLarge : Listing::kInCells;
    Listing& now = listing_[s];
    // A fresh collider may have a new layer or trigger flag, which its entries carry.
    if (!fresh && now.where == want.where &&
        (want.where == Listing::kOnLarge || now.span == want.span))
      continue;
    Unlist(slot, now);
    if (want.where == Listing::kOnLarge) want.span = CellSpan{};
    x.flags = static_cast<std::uint8_t>((x.flags & ~kLarge) |
                                        (want.where == Listing::kOnLarge ? kLarge : 0));
    List(slot, want);
    now = want;
  }
  DropEmptyCells();
  syncedEpoch_ = epoch_;
}

template <class F>
void PhysicsWorld::Visit(const Vector3& min, const Vector3& max, F&& fn) {
  const std::uint32_t stamp = NextStamp();
  Box* const boxes = boxes_.data();
  // A fresh body is looked at below as it is now, not where the grid lists it.
  auto consider = [&](std::uint32_t slot) {
    Box& x = boxes[slot];
    if ((x.flags & (kAlive | kFresh)) != kAlive || x.stamp == stamp) return;
    x.stamp = stamp;
    if (BoxesMeet(min, max, x.min, x.max)) fn(slot);
  };
  if (!cells_.empty()) {
    const int x0 = CellOf(min.x), x1 = CellOf(max.x);
    const int z0 = CellOf(min.z), z1 = CellOf(max.z);
    const long long cells =
        (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(z1) - z0 + 1);
    if (cells > static_cast<long long>(cells_.size())) {
      // A query wider than the grid: going through the grid's cells is cheaper.
      for (const Cell& cell : cells_)
        if (cell.cx >= x0 && cell.cx <= x1 && cell.cz >= z0 && cell.cz <= z1)
          for (const Entry& e : cell.items) consider(e.slot);
    } else {
      for (int cz = z0; cz <= z1; ++cz)
        for (int cx = x0; cx <= x1; ++cx) {
          const std::uint32_t k = FindCell(cx, cz);
          if (k == kNoCell) continue;
          for (const Entry& e : cells_[k].items) consider(e.slot);
        }
    }
  }
  for (std::uint32_t slot : large_) consider(slot);
  for (std::uint32_t slot : fresh_) {
    Box& x = boxes[slot];
    if ((x.flags & (kAlive | kFresh)) != (kAlive | kFresh) || x.stamp == stamp) continue;
    x.stamp = stamp;
    Refresh(slot);
    if (BoxesMeet(min, max, x.min, x.max)) fn(slot);
  }
}

void PhysicsWorld::SortByOrder(std::vector<std::uint32_t>& slots) const {
  const Box* const boxes = boxes_.data();
  std::sort(slots.begin(), slots.end(),
            [boxes](std::uint32_t a, std::uint32_t b) { return boxes[a].order < boxes[b].order; });
}

int PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask,
                                std::vector<Collider*>& out) {
  out.clear();
  if (!(radius >= 0.0f)) return 0;
  EnsureSynced();
  hits_.clear();
  const Vector3 r(radius, radius, radius);
  Visit(centre - r, centre + r, [&](std::uint32_t slot) {
    if (OnLayer(layerMask, boxes_[slot].layer) &&
        bodies_[slot].shape.OverlapsSphere(centre, radius))
      hits_.push_back(slot);
  });
  SortByOrder(hits_);
  for (std::uint32_t slot : hits_) out.push_back(bodies_[slot].collider);
  return static_cast<int>(out.size());
}

void PhysicsWorld::QueryBounds(const Vector3& min, const Vector3& max, std::uint32_t layerMask,
                               bool includeTriggers, std::vector<PhysicsCandidate>& out) {
  out.clear();
  EnsureSynced();
  hits_.clear();
  Visit(min, max, [&](std::uint32_t slot) {
    const Box& x = boxes_[slot];
    if (!includeTriggers && (x.flags & kTrigger)) return;
    if (OnLayer(layerMask, x.layer)) hits_.push_back(slot);
  });
  SortByOrder(hits_);
  for (std::uint32_t slot : hits_)
    out.push_back({bodies_[slot].collider, boxes_[slot].order, bodies_[slot].shape});
}

template <class F>
void PhysicsWorld::WalkRay(const Vector3& origin, const Vector3& d, float maxDistance,
                           const float& best, F&& visit) {
  if (!anyBodies_ || cells_.empty()) return;
  // Clip the ray to the space the grid covers, then walk its cells in order.
  float t0 = 0.0f, t1 = maxDistance;
  bool inside = true;
  for (int i = 0; i < 3 && inside; ++i) {
    const float lo = worldMin_[i] - 1e-3f, hi = worldMax_[i] + 1e-3f;
    if (std::fabs(d[i]) < 1e-12f) {
      if (origin[i] < lo || origin[i] > hi) inside = false;
      continue;
    }
    float a = (lo - origin[i]) / d[i], b = (hi - origin[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) inside = false;
  }
  if (!inside) return;
  const std::uint32_t stamp = NextStamp();
  const Vector3 start = origin + d * t0;
  int cx = CellOf(start.x), cz = CellOf(start.z);
  const int stepX = d.x > 0.0f ? 1 : (d.x < 0.0f ? -1 : 0);
  const int stepZ = d.z > 0.0f ? 1 : (d.z < 0.0f ? -1 : 0);
  const float inf = std::numeric_limits<float>::infinity();
  float tMaxX =
      stepX ? (static_cast<float>(cx + (stepX > 0 ? 1 : 0)) * cellSize_ - origin.x) / d.x : inf;
  float tMaxZ =
      stepZ ? (static_cast<float>(cz + (stepZ > 0 ? 1 : 0)) * cellSize_ - origin.z) / d.z : inf;
  const float tDeltaX = stepX ? cellSize_ / std::fabs(d.x) : inf;
  const float tDeltaZ = stepZ ? cellSize_ / std::fabs(d.z) : inf;
  const long long limit = static_cast<long long>(CellOf(worldMax_.x)) - CellOf(worldMin_.x) +
                          CellOf(worldMax_.z) - CellOf(worldMin_.z) + 4;
  float tCell = t0;
  for (long long n = 0; n <= limit; ++n) {
    // Cells come in order along the ray: once one starts beyond the best hit, stop.
    if (tCell > best || tCell > t1) break;
    const std::uint32_t k = FindCell(cx, cz);
    if (k != kNoCell)
      for (const Entry& e : cells_[k].items) {
        Box& x = boxes_[e.slot];
        if ((x.flags & (kAlive | kFresh)) != kAlive || x.stamp == stamp) continue;
        x.stamp = stamp;
        visit(e.slot);
      }
    if (tMaxX < tMaxZ) {
      tCell = tMaxX;
      tMaxX += tDeltaX;
      cx += stepX;
    } else {
      if (!stepZ) break;
      tCell = tMaxZ;
      tMaxZ += tDeltaZ;
      cz += stepZ;
    }
  }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit) {
  const Vector3 d = direction.normalized();
  if (d.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
  EnsureSynced();
  float best = maxDistance;
  std::uint64_t bestOrder = std::numeric_limits<std::uint64_t>::max();
  Collider* bestCollider = nullptr;
  Vector3 bestNormal;
  auto test = [&](std::uint32_t slot) {
    const Box& x = boxes_[slot];
    if (!OnLayer(layerMask, x.layer)) return;
    float t = 0.0f;
    Vector3 n;
    if (!bodies_[slot].shape.Raycast(origin, d, best, t, n)) return;
    if (t < best || (t == best && x.order < bestOrder)) {
      best = t;
      bestOrder = x.order;
      bestCollider = bodies_[slot].collider;
      bestNormal = n;
    }
  };
  for (std::uint32_t slot : large_)
    if ((boxes_[slot].flags & (kAlive | kFresh)) == kAlive) test(slot);
  for (std::uint32_t slot : fresh_) {
    if ((boxes_[slot].flags & (kAlive | kFresh)) != (kAlive | kFresh)) continue;
    Refresh(slot);
    test(slot);
  }
  WalkRay(origin, d, maxDistance, best, test);
  if (!bestCollider) return false;
  if (hit) {
    hit->point = origin + d * best;
    hit->normal = bestNormal;
    hit->distance = best;
    hit->collider = bestCollider;
    hit->transform = bestCollider->transform();
  }
  return true;
}

void PhysicsWorld::AddPairIfTouching(std::uint32_t a, std::uint32_t b) {
  const Box& x = boxes_[a];
  const Box& y = boxes_[b];
  if (!((x.flags | y.flags) & kTrigger)) return;
  if (bodies_[a].object == bodies_[b].object) return;
  if (!((Physics::GetLayerCollisionMask(x.layer) >> y.layer) & 1u)) return;
  if (!bodies_[a].shape.Overlaps(bodies_[b].shape)) return;
  if (x.order < y.order)
    pairs_.push_back({x.order, y.order, a, b});
  else
    pairs_.push_back({y.order, x.order, b, a});
}

bool PhysicsWorld::GroundsMeet(const Ground& reach, const Ground& ground) {
#if defined(__SSE__)
  return _mm_movemask_ps(_mm_cmpge_ps(_mm_load_ps(reach.v), _mm_load_ps(ground.v))) == 0xF;
#else
  return (reach.v[0] >= ground.v[0]) & (reach.v[1] >= ground.v[1]) & (reach.v[2] >= ground.v[2]) &
         (reach.v[3] >= ground.v[3]);
#endif
}

void PhysicsWorld::Step() {
  SyncTransforms();
  pairs_.clear();
  // Pairs sharing a cell: every two entries of a cell are looked at, and a pair spread over
  // several cells is taken only in the one holding the corner where their bounds begin to
  // overlap, so it is found once.
  const Box* const boxes = boxes_.data();
  const Ground* const ground = ground_.data();
  std::uint32_t meets[32];
  for (int l = 0; l < 32; ++l) meets[l] = Physics::GetLayerCollisionMask(l);
  // About a third of the candidates meet on the ground: too many for the branch predictor to
  // guess which. So a cell's candidates are sifted without a branch into (ep, other) pairs, and
  // the few that met are looked at afterwards, in the same order.
  std::uint32_t met = 0;
  const Cell* siftedCell = nullptr;
  auto lookAtSifted = [&] {
    for (std::uint32_t k = 0; k < met; ++k) {
      const std::uint32_t self = siftFrom_[k], other = siftTo_[k];
      const Box& x = boxes[self];
      const Box& y = boxes[other];
      // The heights nearly always meet.
      if (x.min.y > y.max.y || x.max.y < y.min.y) continue;
      if (CellOf(std::max(x.min.x, y.min.x)) != siftedCell->cx ||
          CellOf(std::max(x.min.z, y.min.z)) != siftedCell->cz)
        continue;
      AddPairIfTouching(self, other);
    }
    met = 0;
  };
  for (const Cell& cell : cells_) {
    const Entry* const items = cell.items.data();
    const auto n = static_cast<std::uint32_t>(cell.items.size());
    if (n < 2) continue;
    if (runEnd_.size() < n) runEnd_.resize(n);
    std::uint32_t* const runEnds = runEnd_.data();
    // Room for at least one entry's candidates; the sift is looked at whenever it might fill.
    if (siftTo_.size() < std::max<std::size_t>(n, kSiftRoom)) {
      siftFrom_.resize(std::max<std::size_t>(n, kSiftRoom));
      siftTo_.resize(siftFrom_.size());
    }
    const auto room = static_cast<std::uint32_t>(siftTo_.size());
    std::uint32_t* const siftFrom = siftFrom_.data();
    std::uint32_t* const siftTo = siftTo_.data();
    siftedCell = &cell;
    for (std::uint32_t i = n; i-- > 0;)
      runEnds[i] = i + 1 < n && GroupOf(items[i + 1]) == GroupOf(items[i]) ? runEnds[i + 1] : i + 1;
    for (std::uint32_t p = 0; p + 1 < n; ++p) {
      const Entry ep = items[p];
      const std::uint32_t epMeets = meets[ep.layer];
      const Ground reach = ReachOf(boxes[ep.slot].min, boxes[ep.slot].max);
      if (met + n > room) lookAtSifted();
      // A group (one layer, one trigger flag) pairs with ep as a whole or not at all.
      for (std::uint32_t q = p + 1; q < n;) {
        const std::uint32_t runEnd = runEnds[q];
        const Entry& first = items[q];
        if (!((ep.flags | first.flags) & kTrigger) || !((epMeets >> first.layer) & 1u)) {
          q = runEnd;
          continue;
        }
        // A local count: the stores through the sift pointers could otherwise be taken to
        // change `met` and make it be reloaded at every candidate.
        std::uint32_t m = met;
        for (; q < runEnd; ++q) {
          const std::uint32_t other = items[q].slot;
          siftFrom[m] = ep.slot;
          siftTo[m] = other;
          m += GroundsMeet(reach, ground[other]) ? 1u : 0u;
        }
        met = m;
      }
    }
    lookAtSifted();
  }
  // The few large bodies kept out of the grid meet everything through a query.
  for (std::uint32_t slot : large_) {
    const Box& x = boxes[slot];
    Visit(x.min, x.max, [&](std::uint32_t other) {
      const Box& y = boxes[other];
      if ((y.flags & kLarge) && y.order <= x.order) return;  // two large ones pair once
      AddPairIfTouching(slot, other);
    });
  }
  // Each pair found is looked up among the last step's contacts: found, it carries on; not
  // found, it begins. The contacts no pair matched have ended. Only the changes are sorted,
  // by (lower, higher) registration number, which is the order they are sent in.
  const std::size_t exitsBefore = exits_.size(), entersBefore = enters_.size();
  contactSeen_.assign(contacts_.size(), 0);
  nextContacts_.clear();
  for (const Pair& p : pairs_) {
    const std::uint32_t known = FindContact(p.lo, p.hi);
    if (known != kNoContact) {
      contactSeen_[known] = 1;
      nextContacts_.push_back(contacts_[known]);
      continue;
    }
    const Contact c{p.lo, p.hi, Handle<Collider>(bodies_[p.loSlot].collider),
                    Handle<Collider>(bodies_[p.hiSlot].collider)};
    enters_.push_back(c);
    nextContacts_.push_back(c);
  }
  for (std::size_t k = 0; k < contacts_.size(); ++k)
    if (!contactSeen_[k]) exits_.push_back(contacts_[k]);
  auto byPair = [](const Contact& a, const Contact& b) { return PairBefore(a.lo, a.hi, b.lo, b.hi); };
  std::sort(exits_.begin() + static_cast<std::ptrdiff_t>(exitsBefore), exits_.end(), byPair);
  std::sort(enters_.begin() + static_cast<std::ptrdiff_t>(entersBefore), enters_.end(), byPair);
  contacts_.swap(nextContacts_);
  IndexContacts();
}

void PhysicsWorld::IndexContacts() {
  static_assert(kNoContact == ~0u, "the table's free slots");
  FillTable(contactTable_, contacts_.size(), 2,
            [this](std::size_t k) { return PairHash(contacts_[k].lo, contacts_[k].hi); });
}

std::uint32_t PhysicsWorld::FindContact(std::uint64_t lo, std::uint64_t hi) const {
  if (contactTable_.empty()) return kNoContact;
  const auto mask = static_cast<std::uint32_t>(contactTable_.size() - 1);
  for (std::uint32_t at = PairHash(lo, hi) & mask;; at = (at + 1) & mask) {
    const std::uint32_t k = contactTable_[at];
    if (k == kNoContact) return kNoContact;
    if (contacts_[k].lo == lo && contacts_[k].hi == hi) return k;
  }
}

void PhysicsWorld::DispatchContacts() {
  sendingExits_.swap(exits_);
  sendingEnters_.swap(enters_);
  // No component in the scene listens for an ended contact (the usual case): nothing to look up.
  if (scene_.triggerExitReceivers() > 0)
    for (const Contact& c : sendingExits_) Send(c, false);
  for (const Contact& c : sendingEnters_) Send(c, true);
  sendingExits_.clear();
  sendingEnters_.clear();
  Invalidate();
}

void PhysicsWorld::Send(const Contact& c, bool enter) {
  Collider* a = c.a.get();
  Collider* b = c.b.get();
  if (!a || !b) return;
  for (int side = 0; side < 2; ++side) {
    Collider* me = side == 0 ? a : b;
    Collider* you = side == 0 ? b : a;
    GameObject* go = me->gameObject();
    // Most objects (a monster's body, say) have no component that listens.
    if ((enter ? go->enterReceivers() : go->exitReceivers()) == 0) continue;
    const std::uint8_t wants = enter ? Component::kTriggerEnter : Component::kTriggerExit;
    const std::size_t n = go->components().size();
    for (std::size_t k = 0; k < n; ++k) {
      const auto& comps = go->components();
      if (k >= comps.size()) break;
      if (k < GameObject::kReceiverBits) {
        // Straight to the next receiver: the components in between are not read at all.
        const std::uint64_t later =
            (enter ? go->enterReceiverBits() : go->exitReceiverBits()) >> k;
        if (later == 0) {
          if (comps.size() <= GameObject::kReceiverBits) break;
          k = GameObject::kReceiverBits - 1;
          continue;
        }
        k += static_cast<std::size_t>(std::countr_zero(later));
        if (k >= comps.size()) break;
      } else if (!(comps[k]->phases() & wants)) {
        continue;
      }
      Component* comp = comps[k].get();
      if (!comp->isActiveAndEnabled()) continue;
      if (enter)
        comp->OnTriggerEnter(you);
      else
        comp->OnTriggerExit(you);
      // The callback may have destroyed either side outright (a flush run from inside it).
      a = c.a.get();
      b = c.b.get();
      if (!a || !b) return;
    }
  }
}

}  // namespace swarm
