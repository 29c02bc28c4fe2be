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
      [this] { AdvanceEffects(Time::deltaTime(), Time::unscaledDeltaTime()); },
      kEffectsHookOrder);
}

AnimSystem::~AnimSystem() {
  scene_.RemoveHook(animationHook_);
  scene_.RemoveHook(effectsHook_);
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
