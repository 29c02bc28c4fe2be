#include "engine/anim/AnimSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/time/Time.h"

namespace swarm {

AnimSystem::AnimSystem(Scene& scene) : scene_(scene) {
  animationHook_ = scene_.AddHook(
      FramePhase::Tweens,
      [this] { AdvanceAnimation(Time::deltaTime(), Time::unscaledDeltaTime()); },
      kAnimationHookOrder);
  effectsHook_ = scene_.AddHook(
      FramePhase::AfterLateUpdate,
      [this] { AdvanceEffects(Time::deltaTime(), Time::unscaledDeltaTime()); }, kEffectsHookOrder);
}

AnimSystem::~AnimSystem() {
  scene_.RemoveHook(animationHook_);
  scene_.RemoveHook(effectsHook_);
}

namespace {
// Buffers come back when an effect stops, so after a wave of hits the next wave soon needs them
// all again: room for the effects of a busy second, so those waves do not allocate. A buffer
// larger than an ordinary effect needs is not worth holding on to.
constexpr std::size_t kMaxSpareBuffers = 4096;
constexpr std::size_t kMaxSpareCapacity = 256;
}  // namespace

void AnimSystem::TakeParticleBuffer(std::vector<Particle>& into) {
  if (spareCount_ == 0) return;
  std::vector<Particle>& spare = spareBuffers_[--spareCount_];
  spare.clear();
  into.swap(spare);
}

void AnimSystem::GiveBackParticleBuffer(std::vector<Particle>&& buffer) {
  const std::size_t capacity = buffer.capacity();
  if (capacity == 0 || capacity > kMaxSpareCapacity || spareCount_ == kMaxSpareBuffers) return;
  // The slots stay allocated (as empty vectors) once made, so giving back does not allocate
  // in steady state either.
  if (spareCount_ == spareBuffers_.size()) spareBuffers_.emplace_back();
  spareBuffers_[spareCount_++].swap(buffer);
}

void AnimSystem::AdvanceAnimation(float scaledDeltaTime, float unscaledDeltaTime) {
  animators_.ForEach([&](Animator* a) {
    a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime
                                                                   : scaledDeltaTime);
  });
  meshAnimators_.ForEach([&](MeshAnimator* m) {
    m->Advance(m->useUnscaledTime() ? unscaledDeltaTime : scaledDeltaTime);
  });
}

void AnimSystem::AdvanceEffects(float scaledDeltaTime, float unscaledDeltaTime) {
  particles_.ForEach([&](ParticleSystem* p) {
    p->Step(p->main.useUnscaledTime ? unscaledDeltaTime : scaledDeltaTime);
  });
  trails_.ForEach([&](TrailRenderer* t) { t->Record(scaledDeltaTime); });
}

}  // namespace swarm
