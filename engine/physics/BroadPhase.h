#pragma once

// Private to engine/physics: the grid PhysicsWorld finds candidates and pairs through.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/FlatHashMap.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsBody.h"

namespace swarm {

// A uniform grid over the ground plane (x, z) of square cells, listing bodies by slot. Its
// cells are kept from one sync to the next and found by their coordinates in a hash map, so the
// arena needs no bounds and a sync moves only the bodies whose cells changed. A body sits in
// every cell its bounds cover; one that would cover more than kMaxCellsPerBody cells is kept on
// a short list instead, which every query and the pair search go through as a whole.
//
// The grid reads the bodies' bounds, layers and flags from the world's table; it lists what the
// last sync gave it and knows nothing of fresh bodies (the world looks at those itself).
class BroadPhase {
 public:
  static constexpr long long kMaxCellsPerBody = 64;

  explicit BroadPhase(const std::vector<PhysicsBody>& bodies) : bodies_(bodies) {}

  // The cell size, taken up at the next sync.
  void cellSize(float value);

  // A sync: BeginSync, Remove for each body gone, Place for every live body (slots in
  // ascending order), then EndSync.
  void BeginSync();
  void Remove(std::uint32_t slot);
  // Lists the body where its bounds now lie. `changed`: its bounds may have moved since it was
  // listed; `fresh`: its layer or trigger flag may have changed too.
  void Place(std::uint32_t slot, bool changed, bool fresh);
  void EndSync();

  // Calls fn(slot) for every body listed in a cell that meets [min, max] (on the ground) and
  // for every large body; a body may come more than once.
  template <class F>
  void ForEachListed(const Vector3& min, const Vector3& max, F&& fn) const;
  // Calls visit(slot) for the bodies listed in the cells along the ray (unit direction d), cell
  // by cell in order, until a cell starts beyond `best` (which visit may lower); a body may
  // come more than once. Large bodies are not visited.
  template <class F>
  void WalkRay(const Vector3& origin, const Vector3& d, float maxDistance, const float& best,
               F&& visit) const;
  const std::vector<std::uint32_t>& large() const { return large_; }
  bool IsLarge(std::uint32_t slot) const { return listing_[slot].where == Listing::kOnLarge; }

  // Adds to `found` every two bodies of one cell that touch (see AddPairIfTouching), each pair
  // once. Pairs with a large body are not looked for here.
  void FindCellPairs(const std::uint32_t (&meets)[32], FoundPairs& found);

 private:
  // One cell of the grid: its bodies, those of one group (see GroupOf) side by side.
  struct Cell {
    int cx = 0, cz = 0;
    std::vector<std::uint32_t> items;
  };
  // The cells [x0, x1] x [z0, z1] a body covers.
  struct CellSpan {
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    bool operator==(const CellSpan&) const = default;
  };
  // Where the grid lists a body: nowhere, in the cells of `span`, or on large_.
  struct Listing {
    enum : std::uint8_t { kNowhere, kInCells, kOnLarge };
    CellSpan span;
    std::uint8_t where = kNowhere;
  };
  static constexpr std::uint32_t kNoCell = ~std::uint32_t{0};
  static constexpr float kCellLimit = 1.0e9f;

  // Bodies of one layer with the same trigger and static flags form a group: the contact rules
  // take or turn away a group as a whole, so a crowd of static scenery in one cell costs a
  // glance per body rather than one per pair.
  int GroupOf(std::uint32_t slot) const {
    const PhysicsBody& b = bodies_[slot];
    return b.layer * 4 + ((b.flags & PhysicsBody::kTrigger) ? 1 : 0) +
           ((b.flags & PhysicsBody::kStatic) ? 2 : 0);
  }
  int CellOf(float v) const {
    float c = v * invCell_;
    if (!(c > -kCellLimit)) c = -kCellLimit;  // also catches NaN
    if (c > kCellLimit) c = kCellLimit;
    // Floor by hand: the library call is the larger part of the cost here.
    const int i = static_cast<int>(c);
    return static_cast<float>(i) > c ? i - 1 : i;
  }
  CellSpan SpanOf(const PhysicsBody& b) const {
    return {CellOf(b.min.x), CellOf(b.max.x), CellOf(b.min.z), CellOf(b.max.z)};
  }
  static std::uint64_t CellKey(int cx, int cz) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32 |
           static_cast<std::uint32_t>(cz);
  }
  std::uint32_t FindCell(int cx, int cz) const {
    const std::uint32_t* k = cellIndex_.Find(CellKey(cx, cz));
    return k ? *k : kNoCell;
  }
  std::uint32_t CellAt(int cx, int cz);  // made if missing
  // Takes the body out of where `listing` says it is, or puts it there.
  void Unlist(std::uint32_t slot, const Listing& listing);
  void List(std::uint32_t slot, const Listing& listing);
  // Drops the cells that have stayed empty, once they outnumber the others.
  void DropEmptyCells();
  void PairsInCell(const Cell& cell, const std::uint32_t (&meets)[32], FoundPairs& found);

  const std::vector<PhysicsBody>& bodies_;
  float cellSize_ = 4.0f;
  float invCell_ = 0.25f;
  float gridCellSize_ = 0.0f;     // the cell size the grid's cells were made with
  std::vector<Listing> listing_;  // by slot
  std::vector<Cell> cells_;
  FlatHashMap<std::uint64_t, std::uint32_t> cellIndex_;  // CellKey -> index in cells_
  std::vector<std::vector<std::uint32_t>> spareItems_;   // the storage of dropped cells
  std::size_t fullestCell_ = 0;                          // the most bodies a cell has held
  std::size_t emptyCells_ = 0;
  std::vector<std::uint32_t> large_;
  std::vector<std::uint32_t> runEnd_;  // pair search: where each entry's group ends in its cell
  // The bounds of every live body at the last sync, to clip rays by.
  bool anyBodies_ = false;
  Vector3 worldMin_, worldMax_;
};

template <class F>
void BroadPhase::ForEachListed(const Vector3& min, const Vector3& max, F&& fn) const {
  if (!cells_.empty()) {
    const int x0 = CellOf(min.x), x1 = CellOf(max.x);
    const int z0 = CellOf(min.z), z1 = CellOf(max.z);
    const long long cells =
        (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(z1) - z0 + 1);
    if (cells > static_cast<long long>(cells_.size())) {
      // A query wider than the grid: going through the grid's cells is cheaper.
      for (const Cell& cell : cells_)
        if (cell.cx >= x0 && cell.cx <= x1 && cell.cz >= z0 && cell.cz <= z1)
          for (std::uint32_t slot : cell.items) fn(slot);
    } else {
      for (int cz = z0; cz <= z1; ++cz)
        for (int cx = x0; cx <= x1; ++cx) {
          const std::uint32_t k = FindCell(cx, cz);
          if (k == kNoCell) continue;
          for (std::uint32_t slot : cells_[k].items) fn(slot);
        }
    }
  }
  for (std::uint32_t slot : large_) fn(slot);
}

template <class F>
void BroadPhase::WalkRay(const Vector3& origin, const Vector3& d, float maxDistance,
                         const float& best, F&& visit) const {
  if (!anyBodies_ || cells_.empty()) return;
  // Clip the ray to the space the grid covers, then walk its cells in order.
  float t0 = 0.0f, t1 = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float lo = worldMin_[i] - 1e-3f, hi = worldMax_[i] + 1e-3f;
    if (std::fabs(d[i]) < 1e-12f) {
      if (origin[i] < lo || origin[i] > hi) return;
      continue;
    }
    float a = (lo - origin[i]) / d[i], b = (hi - origin[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return;
  }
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
      for (std::uint32_t slot : cells_[k].items) visit(slot);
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

}  // namespace swarm
