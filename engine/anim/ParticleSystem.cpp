#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Material.h"
#include "engine/anim/RenderRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/PortableMath.h"

namespace swarm {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
// Starting capacity of the particle list; it grows to its peak once and then stays.
constexpr std::size_t kInitialCapacity = 32;

float Draw(RandomGenerator& random, const ParticleSystem::MinMax& range) {
  return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

// A start point on the shape and the heading from it, both in the system's local space.
// `spread` is tan of the cone's angle.
void DrawFromShape(RandomGenerator& random, const ParticleSystem::ShapeModule& shape, float spread,
                   Vector3& pos, Vector3& dir) {
  switch (shape.shapeType) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      Vector3 p = random.insideUnitSphere();
      if (shape.shapeType == ParticleSystemShapeType::Hemisphere && p.z < 0.0f) p.z = -p.z;
      pos = p * shape.radius;
      dir = p.sqrMagnitude() > 1e-8f ? p.normalized() : Vector3::forward();
      break;
    }
    case ParticleSystemShapeType::Cone: {
      const Vector2 d = random.insideUnitCircle();
      pos = Vector3(d.x * shape.radius, d.y * shape.radius, 0.0f);
      // The farther out on the base, the wider the heading, up to the cone's angle at the rim.
      // The heading's z is 1, so its length is never near zero.
      const float hx = d.x * spread;
      const float hy = d.y * spread;
      const float inv = 1.0f / std::sqrt(hx * hx + hy * hy + 1.0f);
      dir = Vector3(hx * inv, hy * inv, inv);
      break;
    }
    case ParticleSystemShapeType::Circle: {
      const Vector2 d = random.insideUnitCircle();
      pos = Vector3(d.x * shape.radius, d.y * shape.radius, 0.0f);
      const Vector3 radial(d.x, d.y, 0.0f);
      dir = radial.sqrMagnitude() > 1e-8f ? radial.normalized() : Vector3::right();
      break;
    }
  }
}

// The emitter's world pose as the columns of its rotation matrix (scaled for points), made once
// for a batch rather than rotating every particle by the quaternion.
struct WorldPlacement {
  Vector3 at, axisX, axisY, axisZ, scaledX, scaledY, scaledZ;

  WorldPlacement() = default;
  explicit WorldPlacement(const Transform& t) {
    Quaternion q;
    Vector3 scale;
    t.GetWorldPose(at, q, scale);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    axisX = Vector3(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy));
    axisY = Vector3(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx));
    axisZ = Vector3(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy));
    scaledX = axisX * scale.x;
    scaledY = axisY * scale.y;
    scaledZ = axisZ * scale.z;
  }
  Vector3 Point(const Vector3& p) const {
    return at + scaledX * p.x + scaledY * p.y + scaledZ * p.z;
  }
  Vector3 Direction(const Vector3& v) const { return axisX * v.x + axisY * v.y + axisZ * v.z; }
};

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  if (system_) {
    system_->Remove(this);
    system_->GiveBackParticleBuffer(std::move(particles_));
  }
  if (registry_) registry_->Remove(this);
}

void ParticleSystem::OnEnable() {
  Scene* scene = gameObject()->scene();
  system_ = &scene->System<AnimSystem>();
  registry_ = &scene->System<RenderRegistry>();
  registry_->Add(this);
  enabled_ = true;
  if (main.playOnAwake) PlaySelf();
  SyncStepping();
}

void ParticleSystem::OnDisable() {
  enabled_ = false;
  if (registry_) registry_->Remove(this);
  // A switched-off effect starts over when it comes back.
  StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear);
  SyncStepping();
}

// Only playing systems are stepped: an effect that has finished costs the frame nothing.
// The flag spares the list its lookups on the many calls that change nothing.
void ParticleSystem::SyncStepping() {
  if (!system_) return;
  const bool step = enabled_ && state_ == State::Playing;
  if (step == stepped_) return;
  stepped_ = step;
  if (step)
    system_->Add(this);
  else
    system_->Remove(this);
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  // Depth first over the transform tree, without building a list.
  struct Walk {
    static void Children(Transform* t, Fn& f) {
      for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>()) f(*ps);
        Children(child, f);
      }
    }
  };
  Walk::Children(transform(), fn);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    ps.SyncStepping();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
    ps.ClearParticles();
    ps.Settle();
  });
}

void ParticleSystem::PlaySelf() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    SyncStepping();
    return;
  }
  if (state_ == State::Playing && emitting_) return;
  // A fresh start: the particles of a previous run that are still alive carry on.
  state_ = State::Playing;
  emitting_ = true;
  burstsDone_ = false;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  const std::uint32_t seed = seed_ != 0 ? seed_ : static_cast<std::uint32_t>(GetInstanceID());
  random_.InitState(static_cast<int>(seed));
  SyncStepping();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearParticles();
  if (state_ == State::Paused) state_ = State::Playing;
  Settle();
  SyncStepping();
}

void ParticleSystem::ClearParticles() {
  particles_.clear();
  head_ = 0;
  inDeathOrder_ = true;
  nextDeath_ = kNoDeath;
  lastDeath_ = 0.0;
}

void ParticleSystem::Settle() {
  if (state_ != State::Stopped && !emitting_ && nextDeath_ == kNoDeath) {
    state_ = State::Stopped;
    time_ = 0.0f;
    // Only running systems hold a buffer. A system without AnimSystem (never enabled) keeps its
    // own.
    if (system_ && particles_.capacity() > 0)
      system_->GiveBackParticleBuffer(std::move(particles_));
    SyncStepping();
  }
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  if (state_ == State::Stopped) {
    // Simulate what is emitted, but start no timed emission.
    state_ = State::Playing;
    emitting_ = false;
    time_ = 0.0f;
    SyncStepping();
  }
  EmitBatch(count);
  Settle();
}

void ParticleSystem::EmitBatch(int count) {
  const std::size_t cap = main.maxParticles > 0 ? static_cast<std::size_t>(main.maxParticles) : 0;
  if (count <= 0 || static_cast<std::size_t>(particleCount()) >= cap) return;
  if (particles_.capacity() < kInitialCapacity && particles_.empty()) {
    if (system_) system_->TakeParticleBuffer(particles_);
    if (particles_.capacity() < kInitialCapacity) particles_.reserve(kInitialCapacity);
  }
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  const WorldPlacement placement = world ? WorldPlacement(*transform()) : WorldPlacement();
  if (shape.enabled && shape.shapeType == ParticleSystemShapeType::Cone &&
      shape.angle != spreadAngle_) {
    spreadAngle_ = shape.angle;
    spread_ = PortableMath::Tan(shape.angle * kDeg2Rad);
  }
  for (int i = 0; i < count; ++i) {
    // Once full it stays full for the rest of the batch, and draws nothing more.
    if (static_cast<std::size_t>(particleCount()) >= cap) return;
    Vector3 pos;
    Vector3 dir = Vector3::forward();
    if (shape.enabled) DrawFromShape(random_, shape, spread_, pos, dir);
    Particle p;
    p.lifetime = Draw(random_, main.startLifetime);
    if (!(p.lifetime > 0.0f)) continue;
    const float v = Draw(random_, main.startSpeed);
    p.startSize = Draw(random_, main.startSize);
    p.startColor = main.startColor;
    const Vector3 velocity = dir * v;
    p.origin = world ? placement.Point(pos) : pos;
    p.velocity = world ? placement.Direction(velocity) : velocity;
    Add(p);
  }
}

void ParticleSystem::Add(Particle particle) {
  if (nextDeath_ == kNoDeath) {
    // Nothing alive depends on the clock's value, so it can start over.
    ClearParticles();
    clock_ = 0.0;
  } else if (head_ > 0 && particles_.size() == particles_.capacity()) {
    particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
  particle.birthTime = clock_;
  const double death = clock_ + particle.lifetime;
  if (death < nextDeath_) nextDeath_ = death;
  if (death < lastDeath_)
    inDeathOrder_ = false;
  else
    lastDeath_ = death;
  particles_.push_back(particle);
}

// Emission of the emission window [from, to) (seconds after startDelay, unwrapped over loops).
void ParticleSystem::EmitOver(float from, float to) {
  if (!emission.enabled || !(to > from)) return;
  const float duration = main.duration > 0.0f ? main.duration : 0.0f;
  if (!main.loop) {
    if (from >= duration) return;
    if (to > duration) to = duration;
  }
  if (emission.rateOverTime > 0.0f) {
    rateCarry_ += emission.rateOverTime * (to - from);
    int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    if (n > 0) EmitBatch(n);
  }
  if ((burstsDone_ && !main.loop) || emission.bursts.empty() || duration <= 0.0f) return;
  // Each burst repeat happens at cycle × duration + time + i × interval; the window is
  // half-open, so a repeat at a frame boundary fires once.
  const float firstCycle = main.loop ? std::floor(from / duration) : 0.0f;
  const float lastCycle = main.loop ? std::floor(to / duration) : 0.0f;
  bool later = false;  // a repeat of this cycle is still to come
  for (float cycle = firstCycle; cycle <= lastCycle; cycle += 1.0f)
    for (const Burst& b : emission.bursts)
      for (int i = 0; i < (b.cycles > 0 ? b.cycles : 1); ++i) {
        const float local = b.time + static_cast<float>(i) * b.repeatInterval;
        if (local >= duration) break;
        const float at = cycle * duration + local;
        if (at >= from && at < to)
          EmitBatch(b.count);
        else if (at >= to)
          later = true;
      }
  // The windows follow one another from 0, so every repeat before `to` has had its turn.
  if (!main.loop && !later) burstsDone_ = true;
}

void ParticleSystem::Step(float deltaTime) {
  if (state_ != State::Playing || !(deltaTime > 0.0f)) return;
  const float before = time_;
  time_ += deltaTime;
  clock_ += deltaTime;
  if (clock_ >= nextDeath_) SweepDead();

  if (emitting_) {
    const float from = before - main.startDelay;
    const float to = time_ - main.startDelay;
    // A run that has fired its bursts and has no rate only waits for its duration to end.
    const bool idle = burstsDone_ && !main.loop && !(emission.rateOverTime > 0.0f);
    if (to > 0.0f && !idle) EmitOver(from > 0.0f ? from : 0.0f, to);
    if (!main.loop && to >= main.duration) emitting_ = false;
  }
  if (!emitting_ && nextDeath_ == kNoDeath) Settle();
}

// Death is tested on birthTime + lifetime, the very sum kept in nextDeath_, so a sweep always
// removes the particle that called for it.
void ParticleSystem::SweepDead() {
  if (clock_ >= lastDeath_) {
    // The latest death has come, so has every other: nothing to visit (a burst dies at once).
    ClearParticles();
    return;
  }
  if (!inDeathOrder_) {
    SweepDeadInAnyOrder();
  } else {
    while (head_ < particles_.size() &&
           particles_[head_].birthTime + particles_[head_].lifetime <= clock_)
      ++head_;
    nextDeath_ = head_ < particles_.size()
                     ? particles_[head_].birthTime + particles_[head_].lifetime
                     : kNoDeath;
  }
  if (particleCount() == 0) ClearParticles();
}

void ParticleSystem::SweepDeadInAnyOrder() {
  double next = kNoDeath;
  for (std::size_t i = head_; i < particles_.size();) {
    Particle& p = particles_[i];
    const double death = p.birthTime + p.lifetime;
    if (death <= clock_) {
      // Order is not part of the look; swapping keeps removal cheap and deterministic.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (death < next) next = death;
    ++i;
  }
  nextDeath_ = next;
}

float ParticleSystem::AgeOf(const Particle& particle) const {
  return static_cast<float>(clock_ - particle.birthTime);
}

Vector3 ParticleSystem::PositionOf(const Particle& particle) const {
  const float age = AgeOf(particle);
  Vector3 at = particle.origin + particle.velocity * age;
  at.y -= 0.5f * kGravity * main.gravityModifier * age * age;
  return at;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (!colorOverLifetime.enabled) return particle.startColor;
  const float t = AgeOf(particle) / particle.lifetime;
  return particle.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (!sizeOverLifetime.enabled) return particle.startSize;
  const float t = AgeOf(particle) / particle.lifetime;
  return particle.startSize *
         (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  const Vector3 at = PositionOf(particle);
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) return at;
  return transform()->TransformPoint(at);
}

Bounds ParticleSystem::bounds() const {
  Bounds b;
  b.center = transform()->position();
  bool first = true;
  for (const Particle& p : particles()) {
    const Vector3 c = WorldPosition(p);
    const Vector3 h = Vector3::one() * (SizeOf(p) * 0.5f);
    if (first) {
      b.SetMinMax(c - h, c + h);
      first = false;
    } else {
      b.Encapsulate(c - h);
      b.Encapsulate(c + h);
    }
  }
  return b;
}

}  // namespace swarm
