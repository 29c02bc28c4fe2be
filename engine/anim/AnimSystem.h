#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/ComponentList.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"

namespace swarm {

class Animator;
class MeshAnimator;
class TrailRenderer;

// Advances the animation and effect state of one scene. Components register while active and
// enabled (OnEnable/OnDisable and their destructors).
//
// When: animators and baked mesh players advance in the Tweens phase, after routines and tweens
// and before LateUpdate, where the usual engines run their animation update: parameters set in
// Update and by routines take effect this frame, animation events and the IK pass run before
// LateUpdate, and LateUpdate sees the new state. Particles and trails advance in
// AfterLateUpdate, once followers and the camera have moved, so they emit and record where the
// frame is drawn.
//
// Clocks: scaled frame time by default (so time scale 0 freezes them), unscaled time for the
// components that ask for it. No allocation in steady state.
class AnimSystem final : public SceneSystem {
 public:
  static constexpr int kAnimationHookOrder = 100;  // after the tweens (order 0) of the phase
  static constexpr int kEffectsHookOrder = 100;

  explicit AnimSystem(Scene& scene);
  ~AnimSystem() override;

  void Add(Animator* animator) { animators_.Add(animator); }
  void Remove(Animator* animator) { animators_.Remove(animator); }
  void Add(MeshAnimator* player) { meshAnimators_.Add(player); }
  void Remove(MeshAnimator* player) { meshAnimators_.Remove(player); }
  // Particle systems are listed while they are playing (see ParticleSystem), not while
  // merely enabled, so finished effects are not visited.
  void Add(ParticleSystem* system) { particles_.Add(system); }
  void Remove(ParticleSystem* system) { particles_.Remove(system); }
  bool Contains(const ParticleSystem* system) const { return particles_.Contains(system); }
  void Add(TrailRenderer* trail) { trails_.Add(trail); }
  void Remove(TrailRenderer* trail) { trails_.Remove(trail); }

  // One animation step for every registered animator and mesh player.
  void AdvanceAnimation(float scaledDeltaTime, float unscaledDeltaTime);
  // One simulation step for every registered particle system and trail.
  void AdvanceEffects(float scaledDeltaTime, float unscaledDeltaTime);

  // Particle buffers of stopped and destroyed systems, kept for the next ones to emit so that
  // starting an effect does not allocate once the scene has reached its peak. Take swaps a
  // spare buffer (empty, with capacity) into `into` when there is one, the last one given back
  // first; GiveBack keeps `buffer` if there is room (taking it out of `buffer`) and leaves it
  // where it is otherwise.
  void TakeParticleBuffer(std::vector<Particle>& into);
  void GiveBackParticleBuffer(std::vector<Particle>&& buffer);

  const std::vector<Animator*>& animators() const { return animators_.items(); }
  const std::vector<MeshAnimator*>& meshAnimators() const { return meshAnimators_.items(); }

 private:
  Scene& scene_;
  int animationHook_ = 0;
  int effectsHook_ = 0;
  ComponentList<Animator> animators_;
  ComponentList<MeshAnimator> meshAnimators_;
  ComponentList<ParticleSystem> particles_;
  ComponentList<TrailRenderer> trails_;
  std::vector<std::vector<Particle>> spareBuffers_;
  std::size_t spareCount_ = 0;  // the first spareCount_ of spareBuffers_ hold a buffer
};

}  // namespace swarm
