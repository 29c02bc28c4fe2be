#include "engine/nav/NavSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/PortableMath.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// Fraction of its share of an overlap an agent moves in one step. Less than 1 so that an agent
// squeezed from several sides does not overshoot; two agents still part within a few frames.
constexpr float kRelax = 0.75f;
constexpr float kCellLimit = 1.0e9f;

std::uint32_t NextPow2(std::size_t n) {
  std::uint32_t p = 64;
  while (p < n) p <<= 1;
  return p;
}

// A fixed direction for two agents standing on exactly the same spot, from their ids, so the
// same scene always splits the same way.
void TieDirection(std::int64_t lo, std::int64_t hi, float& dx, float& dz) {
  std::uint64_t h = static_cast<std::uint64_t>(lo) * 0x9E3779B97F4A7C15ull ^
                    static_cast<std::uint64_t>(hi) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  const float angle = static_cast<float>(h % 3600u) * (6.2831853f / 3600.0f);
  dx = PortableMath::Cos(angle);
  dz = PortableMath::Sin(angle);
}

}  // namespace

void NavSystem::Turn(Transform* t, const Vector3& heading, float speed, float maxDegrees) {
  const Quaternion current = t->rotation();
  const Vector3 facing = current * Vector3::forward();
  const float cosNow = Vector3::Dot(facing, heading) / speed;
  // Most agents already face their way (to within a degree) and pay nothing.
  if (cosNow >= 1.0f - 1e-4f) return;
  if (std::fabs(current.x) > 1e-6f || std::fabs(current.z) > 1e-6f) {
    t->rotation(Quaternion::RotateTowards(current, Quaternion::LookRotation(heading), maxDegrees));
    return;
  }
  // Upright, as agents are: a turn about y alone, without inverse trigonometry.
  const float halfStep = 0.5f * maxDegrees * 0.0174532925f;
  if (cosNow >= PortableMath::Cos(2.0f * halfStep)) {
    // Within reach this step: face the heading exactly (half-angle formulas of its yaw).
    const float c = heading.z / speed;
    const float sinHalf = std::sqrt(std::fmax(0.0f, 0.5f * (1.0f - c)));
    const float cosHalf = std::sqrt(std::fmax(0.0f, 0.5f * (1.0f + c)));
    t->rotation(Quaternion(0.0f, heading.x < 0.0f ? -sinHalf : sinHalf, 0.0f, cosHalf));
    return;
  }
  // Turn by the most allowed, towards the side the heading lies on (left-handed: a positive
  // yaw turns forward towards +x).
  const float side = facing.z * heading.x - facing.x * heading.z;
  const float h = side >= 0.0f ? halfStep : -halfStep;
  const Quaternion step(0.0f, PortableMath::Sin(h), 0.0f, PortableMath::Cos(h));
  t->rotation(step * current);
}

NavSystem::NavSystem(Scene& scene) : scene_(scene) {
  hook_ = scene_.AddHook(
      FramePhase::AfterUpdate, [this] { Step(Time::deltaTime()); }, 0);
}

NavSystem::~NavSystem() {
  if (hook_) scene_.RemoveHook(hook_);
  for (NavMeshAgent* a : agents_) {
    a->system_ = nullptr;
    a->index_ = -1;
  }
}

void NavSystem::Register(NavMeshAgent* agent) {
  if (agent->system_ == this) return;
  agent->system_ = this;
  agent->index_ = static_cast<int>(agents_.size());
  agents_.push_back(agent);
}

void NavSystem::Unregister(NavMeshAgent* agent) {
  if (agent->system_ != this) return;
  const std::size_t i = static_cast<std::size_t>(agent->index_);
  NavMeshAgent* last = agents_.back();
  agents_[i] = last;
  last->index_ = static_cast<int>(i);
  agents_.pop_back();
  agent->system_ = nullptr;
  agent->index_ = -1;
}

int NavSystem::CellOf(float v) const {
  float c = v * invCell_;
  if (!(c > -kCellLimit)) c = -kCellLimit;  // also catches NaN
  if (c > kCellLimit) c = kCellLimit;
  // Floor by hand: the library call is the larger part of the cost here.
  const int i = static_cast<int>(c);
  return static_cast<float>(i) > c ? i - 1 : i;
}

std::uint32_t NavSystem::Bucket(int cx, int cz) const {
  std::uint32_t h = static_cast<std::uint32_t>(cx) * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(cz) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h & bucketMask_;
}

void NavSystem::Steer(std::size_t i, float dt) {
  NavMeshAgent* a = agents_[i];
  const Vector3 pos = a->transform()->position();
  Vector3 desired;
  float gap = 0.0f, toX = 0.0f, toZ = 0.0f;
  if (a->hasPath_ && !a->isStopped_) {
    toX = a->destination_.x - pos.x;
    toZ = a->destination_.z - pos.z;
    const float dist = std::sqrt(toX * toX + toZ * toZ);
    gap = dist - a->stoppingDistance_;
    if (gap > 1e-4f) {
      float v = a->speed_;
      if (a->autoBraking_) v = std::fmin(v, std::sqrt(2.0f * a->acceleration_ * gap));
      desired = Vector3(toX / dist * v, 0.0f, toZ / dist * v);
    }
  }
  {
    // Velocity change limited by the acceleration (on the plane).
    const float ddx = desired.x - a->steer_.x, ddz = desired.z - a->steer_.z;
    const float dd2 = ddx * ddx + ddz * ddz;
    const float maxDelta = a->acceleration_ * dt;
    if (dd2 <= maxDelta * maxDelta) {
      a->steer_ = desired;
    } else {
      const float k = maxDelta / std::sqrt(dd2);
      a->steer_ = Vector3(a->steer_.x + ddx * k, 0.0f, a->steer_.z + ddz * k);
    }
  }
  // Pressing into the neighbours that pushed it last step gets it nowhere: it slides along
  // them instead, so a crowd does not squeeze its middle.
  const float cx = a->contact_.x, cz = a->contact_.z;
  const float c2 = cx * cx + cz * cz;
  if (c2 > 1e-12f) {
    const float into = (a->steer_.x * cx + a->steer_.z * cz) / c2;
    if (into < 0.0f) {
      a->steer_.x -= into * cx;
      a->steer_.z -= into * cz;
    }
  }
  float sx = a->steer_.x * dt, sz = a->steer_.z * dt;
  if (a->hasPath_ && !a->isStopped_) {
    // Arrived, or arriving within this step: stop on the spot rather than overshoot.
    const float stepLen = std::sqrt(sx * sx + sz * sz);
    if (gap <= 1e-4f) {
      sx = sz = 0.0f;
      a->steer_ = Vector3::zero();
    } else if (stepLen > gap && sx * toX + sz * toZ > 0.0f) {
      sx *= gap / stepLen;
      sz *= gap / stepLen;
      a->steer_ = Vector3::zero();
    }
  }
  x_[i] = pos.x + sx;
  z_[i] = pos.z + sz;
  r_[i] = a->radius_;
  weight_[i] = static_cast<float>(a->avoidancePriority_);
  id_[i] = a->GetInstanceID();
}

void NavSystem::Apply(std::size_t i, float dt) {
  NavMeshAgent* a = agents_[i];
  Transform* t = a->transform();
  const Vector3 pos = t->position();
  const Vector3 next(x_[i], pos.y, z_[i]);
  a->contact_ = Vector3(pushX_[i], 0.0f, pushZ_[i]);
  a->velocity_ = Vector3((next.x - pos.x) / dt, 0.0f, (next.z - pos.z) / dt);
  if (next.x != pos.x || next.z != pos.z) t->position(next);
  const float s2 = a->steer_.sqrMagnitude();
  if (a->updateRotation_ && s2 > 1e-6f) Turn(t, a->steer_, std::sqrt(s2), a->angularSpeed_ * dt);
}

void NavSystem::Step(float dt) {
  if (!(dt > 0.0f) || agents_.empty()) return;
  const std::size_t n = agents_.size();
  x_.resize(n);
  z_.resize(n);
  r_.resize(n);
  weight_.resize(n);
  pushX_.resize(n);
  pushZ_.resize(n);
  key_.resize(n);
  id_.resize(n);
  stamp_.resize(n);

  // Steering: each agent heads for its destination from wherever its transform now is.
  for (std::size_t i = 0; i < n; ++i) Steer(i, dt);

  Separate(n);

  for (std::size_t i = 0; i < n; ++i) Apply(i, dt);
}

void NavSystem::Resolve(std::uint32_t i, std::uint32_t j) {
  const float reach = r_[i] + r_[j];
  const float dx = x_[i] - x_[j], dz = z_[i] - z_[j];
  const float d2 = dx * dx + dz * dz;
  if (d2 >= reach * reach) return;
  const float wi = weight_[i], wj = weight_[j];
  const float share = wi + wj > 0.0f ? wi / (wi + wj) : 0.5f;
  const float d = std::sqrt(d2);
  float nx, nz;
  if (d < 1e-6f) {
    const bool lower = id_[i] < id_[j];
    TieDirection(lower ? id_[i] : id_[j], lower ? id_[j] : id_[i], nx, nz);
    if (lower) {
      nx = -nx;
      nz = -nz;
    }
  } else {
    nx = dx / d;
    nz = dz / d;
  }
  const float amount = (reach - d) * kRelax;
  const float mi = amount * share, mj = amount * (1.0f - share);
  x_[i] += nx * mi;
  z_[i] += nz * mi;
  pushX_[i] += nx * mi;
  pushZ_[i] += nz * mi;
  x_[j] -= nx * mj;
  z_[j] -= nz * mj;
  pushX_[j] -= nx * mj;
  pushZ_[j] -= nz * mj;
}

void NavSystem::BuildGrid(std::size_t n, float largeFrom) {
  entries_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (r_[i] > largeFrom) continue;
    const int cx = CellOf(x_[i]), cz = CellOf(z_[i]);
    key_[i] = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
              static_cast<std::uint32_t>(cz);
    entries_.push_back({cx, cz, static_cast<std::uint32_t>(i), 0});
  }
  const std::uint32_t buckets = NextPow2(entries_.size() * 2);
  bucketMask_ = buckets - 1;
  for (Entry& e : entries_) e.bucket = Bucket(e.cx, e.cz);
  cellStart_.assign(buckets + 1, 0);
  for (const Entry& e : entries_) ++cellStart_[e.bucket + 1];
  for (std::uint32_t b = 0; b < buckets; ++b) cellStart_[b + 1] += cellStart_[b];
  cellCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
  cellItems_.resize(entries_.size());
  for (const Entry& e : entries_) cellItems_[cellCursor_[e.bucket]++] = e.agent;
  // A bucket may hold several cells (hash collisions): order it by cell so each cell is one run.
  for (std::uint32_t b = 0; b < buckets; ++b) {
    const std::uint32_t s0 = cellStart_[b], s1 = cellStart_[b + 1];
    for (std::uint32_t k = s0 + 1; k < s1; ++k) {
      const std::uint32_t v = cellItems_[k];
      std::uint32_t m = k;
      for (; m > s0 && key_[cellItems_[m - 1]] > key_[v]; --m) cellItems_[m] = cellItems_[m - 1];
      cellItems_[m] = v;
    }
  }
}

void NavSystem::ResolveCells() {
  // Every cell against itself and against four of its eight neighbours, so each pair of
  // neighbouring cells meets once. Pairs are resolved in that order, each correction seeing the
  // earlier ones (the cells stay those the grid was built from).
  static constexpr int kForward[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  const auto buckets = static_cast<std::uint32_t>(cellStart_.size()) - 1;
  for (std::uint32_t b = 0; b < buckets; ++b) {
    const std::uint32_t end = cellStart_[b + 1];
    for (std::uint32_t s = cellStart_[b]; s < end;) {
      const std::uint64_t key = key_[cellItems_[s]];
      std::uint32_t e = s + 1;
      while (e < end && key_[cellItems_[e]] == key) ++e;
      for (std::uint32_t p = s; p < e; ++p)
        for (std::uint32_t q = p + 1; q < e; ++q) Resolve(cellItems_[p], cellItems_[q]);
      const int cx = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
      const int cz = static_cast<int>(static_cast<std::uint32_t>(key));
      for (const auto& off : kForward) {
        const int nx = cx + off[0], nz = cz + off[1];
        const std::uint64_t want =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nx)) << 32) |
            static_cast<std::uint32_t>(nz);
        const std::uint32_t nb = Bucket(nx, nz);
        const std::uint32_t nEnd = cellStart_[nb + 1];
        for (std::uint32_t k = cellStart_[nb]; k < nEnd; ++k) {
          const std::uint64_t other = key_[cellItems_[k]];
          if (other < want) continue;
          if (other > want) break;
          for (std::uint32_t p = s; p < e; ++p) Resolve(cellItems_[p], cellItems_[k]);
        }
      }
      s = e;
    }
  }
}

// Large agents: everything within their reach through the grid, and each other directly.
void NavSystem::ResolveLarge(float normalMax) {
  for (std::size_t l = 0; l < large_.size(); ++l) {
    const std::uint32_t i = large_[l];
    if (++stampNow_ == 0) {
      for (std::uint32_t& st : stamp_) st = 0;
      stampNow_ = 1;
    }
    const float reach = r_[i] + normalMax;
    const int x0 = CellOf(x_[i] - reach), x1 = CellOf(x_[i] + reach);
    const int z0 = CellOf(z_[i] - reach), z1 = CellOf(z_[i] + reach);
    for (int cx = x0; cx <= x1; ++cx)
      for (int cz = z0; cz <= z1; ++cz) {
        const std::uint32_t nb = Bucket(cx, cz);
        for (std::uint32_t k = cellStart_[nb]; k < cellStart_[nb + 1]; ++k) {
          const std::uint32_t j = cellItems_[k];
          if (stamp_[j] == stampNow_) continue;
          stamp_[j] = stampNow_;
          Resolve(i, j);
        }
      }
    for (std::size_t m = l + 1; m < large_.size(); ++m) Resolve(i, large_[m]);
  }
}

void NavSystem::Separate(std::size_t n) {
  float radiusSum = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    radiusSum += r_[i];
    pushX_[i] = pushZ_[i] = 0.0f;
  }
  const float meanRadius = radiusSum / static_cast<float>(n);
  if (!(meanRadius > 0.0f)) return;  // point agents never overlap
  // Ordinary agents go into a grid whose cells are as wide as the largest of them, so any two
  // that overlap sit in the same or in neighbouring cells. The few much larger than the rest
  // (the hero's wall) look through the grid themselves.
  const float largeFrom = 1.5f * meanRadius;
  float normalMax = 0.0f;
  large_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (r_[i] > largeFrom)
      large_.push_back(static_cast<std::uint32_t>(i));
    else
      normalMax = std::fmax(normalMax, r_[i]);
  }
  if (!(normalMax > 0.0f)) normalMax = meanRadius;
  invCell_ = 1.0f / (2.0f * normalMax);

  BuildGrid(n, largeFrom);

  ResolveCells();
  ResolveLarge(normalMax);
}

}  // namespace swarm
