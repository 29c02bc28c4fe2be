#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/anim/SmallVector.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace swarm {

class AnimSystem;
class Material;
class RenderRegistry;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// Emitters about the system's local +z (Cone, Hemisphere) or in its XY plane (Circle).
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Circle };

// One live particle: only what it was born with. Its age, position, colour and size follow
// from these and the system's clock; ask the system (AgeOf, PositionOf, WorldPosition, ColorOf,
// SizeOf). Origin and velocity are in the simulation space (see main).
struct Particle {
  Vector3 origin;
  Vector3 velocity;  // at birth; gravity bends the path from there
  Color startColor;
  float startSize = 1.0f;
  float lifetime = 1.0f;
  double birthTime = 0.0;  // on the owning system's particle clock
};

// A small deterministic particle effect: emits by rate and bursts over `duration` (looping or
// once), ages and removes particles, and keeps at most main.maxParticles alive. The front end
// draws each live particle as a camera-facing billboard of its size and colour with
// sharedMaterial().
//
// Motion is closed-form: a particle of age a is at origin + velocity × a + ½ g a² down the
// simulation space's -y (g = 9.81 × main.gravityModifier), and its colour and size are the start
// values times the over-lifetime modules at a / lifetime. They are worked out when asked, so
// stepping costs nothing per particle: Step only advances the clock, emits, and visits the list
// when the earliest death among the live particles has come; while they die in the order they
// were born (a constant startLifetime), that visit only passes over the dead, and once the
// latest death among them has come the list is emptied without a visit. Gravity and the
// over-lifetime modules are read when asked, so changing them applies to the whole life of the
// live particles.
// A particle dies when its age reaches its lifetime.
//
// States: Play starts (or resumes a paused system); Stop ends emission (StopEmitting lets the
// live particles finish, StopEmittingAndClear removes them). A system that is not emitting
// becomes stopped once its last particle is gone, so a non-looping one is stopped once
// startDelay + duration + the longest lifetime are over. isPlaying stays true until then.
// Simulation runs in AnimSystem's effects step (AfterLateUpdate) on scaled time by default,
// so time scale 0 freezes it; particle ages move only while the system is stepped, so a paused
// system's particles neither move nor die. Random start values come from the system's own
// generator, reseeded on every start, so a replay is identical.
//
// Bursts of a non-looping system are looked at until every repeat has fired; bursts added or
// moved after that wait for the next start. A stopped system holds no particle buffer: it goes
// back to AnimSystem's spares when the system stops and one is taken again at the next emission.
class ParticleSystem : public Component {
 public:
  // A value drawn uniformly between min and max on each emission (a constant when equal).
  struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a float
    MinMax(float lo, float hi) : min(lo), max(hi) {}
  };
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // × 9.81 down the simulation space's -y
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
  };
  struct Burst {
    float time = 0.0f;  // seconds into each cycle
    int count = 30;
    int cycles = 1;
    float repeatInterval = 0.01f;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    // Held in place up to two, so that an effect made per hit does not allocate for them.
    SmallVector<Burst, 2> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;  // cone half-angle, degrees
    float radius = 1.0f;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::white();
    Color end = Color::white();
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;

  ParticleSystem();
  ~ParticleSystem() override;

  // 0 picks a seed from the component's instance id (fixed for a given creation order).
  std::uint32_t randomSeed() const { return seed_; }
  void randomSeed(std::uint32_t seed) { seed_ = seed; }
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void sharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // withChildren applies the call to every particle system below this one in the hierarchy
  // (inactive ones included) as well.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now (subject to maxParticles), starting the simulation if stopped.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds since the last start (0 when stopped).
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size() - head_); }
  // Live particles, in no order to rely on. Valid until the next step or emission.
  std::span<const Particle> particles() const {
    return std::span<const Particle>(particles_).subspan(head_);
  }
  // The following take a particle of particles() and describe it as of now.
  // Seconds since its birth, counted only while this system is stepped.
  float AgeOf(const Particle& particle) const;
  // Where it is in the simulation space.
  Vector3 PositionOf(const Particle& particle) const;
  // Where it is in world space, whatever the simulation space.
  Vector3 WorldPosition(const Particle& particle) const;
  // startColor × colour over lifetime.
  Color ColorOf(const Particle& particle) const;
  // startSize × size over lifetime.
  float SizeOf(const Particle& particle) const;
  // World box around the live particles (their sizes included); empty at the transform when
  // there are none.
  Bounds bounds() const;

  // One simulation step (AnimSystem calls it with the clock main.useUnscaledTime selects).
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  static constexpr double kNoDeath = 1e300;

  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  // Emits up to `count` particles at once, working out what they share (the emitter's world
  // pose, the cone's spread) once for the batch.
  void EmitBatch(int count);
  void EmitOver(float from, float to);
  // Adds a particle born now, reclaiming the dead slots before head_ once the buffer is full.
  void Add(Particle particle);
  void ClearParticles();
  void SweepDead();
  void SweepDeadInAnyOrder();
  void Settle();
  void SyncStepping();

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool burstsDone_ = false;  // a non-looping run has fired every burst repeat
  bool stepped_ = false;     // listed in AnimSystem's effects step
  bool enabled_ = false;     // between OnEnable and OnDisable
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;  // the part of a particle the rate owes from earlier steps
  // The particle clock: seconds stepped. Double, so that a looping emitter that never runs dry
  // keeps exact ages; restarted at 0 whenever the list is empty, so a replay sees the same numbers.
  double clock_ = 0.0;
  // Earliest birthTime + lifetime among the live particles; kNoDeath exactly when none is alive,
  // so a step need not look at the list.
  double nextDeath_ = kNoDeath;
  // Latest birthTime + lifetime among the live particles: once the clock has passed it, the
  // whole list is dead.
  double lastDeath_ = 0.0;
  // particles_[head_..] are alive; the slots before head_ hold the dead of an in-order run and
  // are reclaimed when the buffer is full, so that a steady emitter neither scans nor grows.
  std::size_t head_ = 0;
  std::vector<Particle> particles_;
  bool inDeathOrder_ = true;  // birthTime + lifetime never falls along particles_[head_..]
  // tan of the cone angle, worked out again only when shape.angle changes.
  float spreadAngle_ = 0.0f;
  float spread_ = 0.0f;
  std::uint32_t seed_ = 0;
  RandomGenerator random_{0};
  AnimSystem* system_ = nullptr;
  std::shared_ptr<Material> material_;
  RenderRegistry* registry_ = nullptr;
};

}  // namespace swarm
