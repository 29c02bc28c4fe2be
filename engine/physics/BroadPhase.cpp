#include "engine/physics/BroadPhase.h"

namespace swarm {
namespace {

// Room a new cell starts with at least: a crowd closing in on the hero packs a few dozen
// colliders into a cell, and a cell that grows as it does allocates on the frame path.
constexpr std::size_t kCellCapacity = 64;
// Empty cells kept at least before they are dropped.
constexpr std::size_t kKeptEmptyCells = 4096;

bool BoxesMeet(const PhysicsBody& a, const PhysicsBody& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
         a.min.z <= b.max.z && a.max.z >= b.min.z;
}

}  // namespace

void AddPairIfTouching(const std::vector<PhysicsBody>& bodies, std::uint32_t a, std::uint32_t b,
                       const std::uint32_t (&meets)[32], FoundPairs& found) {
  const PhysicsBody& x = bodies[a];
  const PhysicsBody& y = bodies[b];
  if (!MayPair(x.layer, x.flags, y.layer, y.flags, meets)) return;
  if (x.object == y.object) return;
  ++found.shapeTests;
  if (!x.shape.Overlaps(y.shape)) return;
  if (x.order < y.order)
    found.pairs.push_back({x.order, y.order, a, b});
  else
    found.pairs.push_back({y.order, x.order, b, a});
}

void BroadPhase::cellSize(float value) {
  cellSize_ = value;
  invCell_ = 1.0f / value;
}

void BroadPhase::BeginSync() {
  listing_.resize(bodies_.size());
  if (gridCellSize_ != cellSize_) {
    // Every body's cells change with the cell size: start the grid over.
    for (Listing& l : listing_) l.where = Listing::kNowhere;
    cells_.clear();
    cellIndex_.Clear();
    large_.clear();
    emptyCells_ = 0;
    gridCellSize_ = cellSize_;
  }
  anyBodies_ = false;
}

void BroadPhase::Remove(std::uint32_t slot) {
  Unlist(slot, listing_[slot]);
  listing_[slot].where = Listing::kNowhere;
}

void BroadPhase::Place(std::uint32_t slot, bool changed, bool fresh) {
  const PhysicsBody& b = bodies_[slot];
  if (!anyBodies_) {
    worldMin_ = b.min;
    worldMax_ = b.max;
    anyBodies_ = true;
  } else {
    worldMin_ = Vector3::Min(worldMin_, b.min);
    worldMax_ = Vector3::Max(worldMax_, b.max);
  }
  Listing& now = listing_[slot];
  // Unchanged and listed (with the current cell size): its cells are the ones it is in.
  if (!changed && !fresh && now.where != Listing::kNowhere) return;
  Listing want;
  want.span = SpanOf(b);
  const long long cells = (static_cast<long long>(want.span.x1) - want.span.x0 + 1) *
                          (static_cast<long long>(want.span.z1) - want.span.z0 + 1);
  want.where = cells > kMaxCellsPerBody ? Listing::kOnLarge : Listing::kInCells;
  // A fresh body may have a new layer or trigger flag, and with it another place in its cells.
  if (!fresh && now.where == want.where &&
      (want.where == Listing::kOnLarge || now.span == want.span))
    return;
  Unlist(slot, now);
  if (want.where == Listing::kOnLarge) want.span = CellSpan{};
  List(slot, want);
  now = want;
}

void BroadPhase::EndSync() {
  DropEmptyCells();
}

std::uint32_t BroadPhase::CellAt(int cx, int cz) {
  const auto k = static_cast<std::uint32_t>(cells_.size());
  const auto [index, added] = cellIndex_.Insert(CellKey(cx, cz), k);
  if (!added) return *index;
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
  return k;
}

void BroadPhase::Unlist(std::uint32_t slot, const Listing& listing) {
  if (listing.where == Listing::kOnLarge) {
    large_.erase(std::find(large_.begin(), large_.end(), slot));
    return;
  }
  if (listing.where != Listing::kInCells) return;
  const CellSpan& span = listing.span;
  for (int cz = span.z0; cz <= span.z1; ++cz)
    for (int cx = span.x0; cx <= span.x1; ++cx) {
      std::vector<std::uint32_t>& items = cells_[FindCell(cx, cz)].items;
      // Erased in place: the bodies of a group stay side by side.
      const auto at = std::find(items.begin(), items.end(), slot);
      if (at != items.end()) items.erase(at);
      if (items.empty()) ++emptyCells_;
    }
}

void BroadPhase::List(std::uint32_t slot, const Listing& listing) {
  if (listing.where == Listing::kOnLarge) {
    large_.push_back(slot);
    return;
  }
  const int group = GroupOf(slot);
  const CellSpan& span = listing.span;
  for (int cz = span.z0; cz <= span.z1; ++cz)
    for (int cx = span.x0; cx <= span.x1; ++cx) {
      std::vector<std::uint32_t>& items = cells_[CellAt(cx, cz)].items;
      if (items.empty()) --emptyCells_;
      // At the end of its group's run, so groups stay side by side.
      std::size_t at = items.size();
      while (at > 0 && GroupOf(items[at - 1]) > group) --at;
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), slot);
      fullestCell_ = std::max(fullestCell_, items.size());
    }
}

void BroadPhase::DropEmptyCells() {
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
  cellIndex_.Clear();
  for (std::size_t k = 0; k < cells_.size(); ++k)
    cellIndex_.Insert(CellKey(cells_[k].cx, cells_[k].cz), static_cast<std::uint32_t>(k));
}

void BroadPhase::FindCellPairs(const std::uint32_t (&meets)[32], FoundPairs& found) {
  for (const Cell& cell : cells_)
    if (cell.items.size() >= 2) PairsInCell(cell, meets, found);
}

void BroadPhase::PairsInCell(const Cell& cell, const std::uint32_t (&meets)[32],
                             FoundPairs& found) {
  const std::uint32_t* const items = cell.items.data();
  const auto n = static_cast<std::uint32_t>(cell.items.size());
  if (runEnd_.size() < n) runEnd_.resize(n);
  std::uint32_t* const runEnds = runEnd_.data();
  for (std::uint32_t i = n; i-- > 0;)
    runEnds[i] = i + 1 < n && GroupOf(items[i + 1]) == GroupOf(items[i]) ? runEnds[i + 1] : i + 1;
  // Every two bodies of the cell are looked at, and a pair spread over several cells is taken
  // only in the one holding the corner where their bounds begin to overlap, so it is found once.
  for (std::uint32_t p = 0; p + 1 < n; ++p) {
    const PhysicsBody& x = bodies_[items[p]];
    for (std::uint32_t q = p + 1; q < n;) {
      const std::uint32_t runEnd = runEnds[q];
      const PhysicsBody& first = bodies_[items[q]];
      // A group pairs with x as a whole or not at all.
      if (!MayPair(x.layer, x.flags, first.layer, first.flags, meets)) {
        q = runEnd;
        continue;
      }
      for (; q < runEnd; ++q) {
        const PhysicsBody& y = bodies_[items[q]];
        if (!BoxesMeet(x, y) || CellOf(std::max(x.min.x, y.min.x)) != cell.cx ||
            CellOf(std::max(x.min.z, y.min.z)) != cell.cz)
          continue;
        AddPairIfTouching(bodies_, items[p], items[q], meets, found);
      }
    }
  }
}

}  // namespace swarm
