#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/RenderRegistry.h"
#include "engine/time/Time.h"
#include "tests/engine/anim/AllocationCounter.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

class ParticleSystemTest : public test::AnimFixture {
 protected:
  // An effect set up before it wakes, as a template would; not playing on awake.
  ParticleSystem* Make(const char* name, float duration, bool loop, float rate, float lifetime,
                       int burst = 0) {
    scene->BeginConstruction();
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->main.duration = duration;
    ps->main.loop = loop;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = 1.0f;
    ps->emission.rateOverTime = rate;
    if (burst > 0) ps->emission.bursts.push_back({0.0f, burst, 1, 0.01f});
    scene->EndConstruction();
    return ps;
  }
  static std::vector<Vector3> Positions(const ParticleSystem* ps) {
    std::vector<Vector3> out;
    for (const Particle& p : ps->particles()) out.push_back(ps->WorldPosition(p));
    return out;
  }
};

TEST_F(ParticleSystemTest, AOneShotBurstStopsOnceDurationAndLifetimesAreOver) {
  ParticleSystem* ps = Make("Boom", 1.0f, false, 0.0f, 0.5f, 20);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 20);
  Seconds(0.4f);
  EXPECT_EQ(ps->particleCount(), 20);
  Seconds(0.2f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());  // the duration is not over yet
  Seconds(0.45f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, RateEmissionOutlivesItsDurationByTheLifetime) {
  ParticleSystem* ps = Make("Sparks", 1.0f, false, 10.0f, 0.5f);
  ps->Play();
  Seconds(1.0f);
  EXPECT_GE(ps->particleCount(), 4);
  EXPECT_LE(ps->particleCount(), 6);
  Seconds(0.4f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_GT(ps->particleCount(), 0);
  Seconds(0.15f);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEveryCycleUpToTheCap) {
  ParticleSystem* ps = Make("Pulse", 0.5f, true, 0.0f, 10.0f, 3);
  ps->Play();
  Seconds(1.9f);  // cycles starting at 0, 0.5, 1.0 and 1.5 s
  EXPECT_EQ(ps->particleCount(), 12);

  ParticleSystem* capped = Make("Capped", 1.0f, false, 0.0f, 1.0f, 500);
  capped->main.maxParticles = 50;
  capped->Play();
  Frames(1);
  EXPECT_EQ(capped->particleCount(), 50);
  capped->Emit(10);
  EXPECT_EQ(capped->particleCount(), 50);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesTheSimulation) {
  ParticleSystem* ps = Make("Smoke", 2.0f, true, 20.0f, 1.0f);
  ps->Play();
  Seconds(0.5f);
  const auto before = Positions(ps);
  const float time = ps->time();
  ASSERT_FALSE(before.empty());
  Time::timeScale(0.0f);
  Seconds(1.0f);
  EXPECT_EQ(Positions(ps), before);
  EXPECT_FLOAT_EQ(ps->time(), time);
  ps->main.useUnscaledTime = true;
  Frames(1);
  EXPECT_NE(Positions(ps), before);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndARestartReplaysThem) {
  ParticleSystem* a = Make("A", 1.0f, true, 30.0f, 0.8f, 5);
  ParticleSystem* b = Make("B", 1.0f, true, 30.0f, 0.8f, 5);
  for (ParticleSystem* ps : {a, b}) {
    ps->randomSeed(7);
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->main.startSize = ParticleSystem::MinMax(0.5f, 1.5f);
    ps->Play();
  }
  Seconds(0.5f);
  const auto first = Positions(a);
  EXPECT_EQ(first, Positions(b));
  EXPECT_EQ(a->particleCount(), b->particleCount());

  a->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(a->isStopped());
  EXPECT_EQ(a->particleCount(), 0);
  a->Play();
  Seconds(0.5f);
  EXPECT_EQ(Positions(a), first);
}

TEST_F(ParticleSystemTest, StopPauseAndClearWithAndWithoutChildren) {
  ParticleSystem* parent = Make("Parent", 1.0f, true, 20.0f, 5.0f);
  ParticleSystem* child = Make("Child", 1.0f, true, 20.0f, 5.0f);
  child->transform()->SetParent(parent->transform());

  parent->Play(false);
  EXPECT_TRUE(child->isStopped());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  Seconds(0.5f);
  const int alive = child->particleCount();
  ASSERT_GT(alive, 0);

  parent->Pause();
  EXPECT_TRUE(child->isPaused());
  Seconds(0.5f);
  EXPECT_EQ(child->particleCount(), alive);
  parent->Play();
  EXPECT_TRUE(child->isPlaying());

  // Stop lets the live particles finish; they are still drawn.
  parent->Stop();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(child->isEmitting());
  Seconds(0.5f);
  EXPECT_EQ(child->particleCount(), alive);
  parent->Clear();
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulationSpaceAndGravity) {
  ParticleSystem* local = Make("Local", 1.0f, false, 0.0f, 5.0f, 1);
  ParticleSystem* world = Make("World", 1.0f, false, 0.0f, 5.0f, 1);
  world->main.simulationSpace = ParticleSystemSimulationSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    ps->main.startSpeed = 0.0f;
    ps->shape.enabled = false;
    ps->Play();
  }
  Frames(1);
  local->transform()->position({5, 0, 0});
  world->transform()->position({5, 0, 0});
  EXPECT_EQ(local->WorldPosition(local->particles()[0]), Vector3(5, 0, 0));
  EXPECT_EQ(world->WorldPosition(world->particles()[0]), Vector3(0, 0, 0));

  world->main.gravityModifier = 1.0f;
  Seconds(0.5f);
  EXPECT_LT(world->particles()[0].position.y, -1.0f);
  EXPECT_FLOAT_EQ(local->particles()[0].position.y, 0.0f);
}

TEST_F(ParticleSystemTest, SwitchingOffClearsAndPlayOnAwakeStartsAgain) {
  scene->BeginConstruction();
  auto* ps = GameObject::Create("Aura")->AddComponent<ParticleSystem>();
  ps->main.duration = 1.0f;
  ps->emission.rateOverTime = 20.0f;
  scene->EndConstruction();
  EXPECT_TRUE(ps->isPlaying());  // playOnAwake
  auto& registry = scene->System<RenderRegistry>();
  EXPECT_EQ(registry.particleSystems(), std::vector<ParticleSystem*>{ps});
  Seconds(0.5f);
  ps->gameObject()->SetActive(false);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(registry.particleSystems().empty());
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());

  // Emit on a stopped system simulates what it emits, then stops.
  ParticleSystem* once = Make("Once", 1.0f, false, 0.0f, 0.3f);
  once->Emit(5);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FALSE(once->isEmitting());
  EXPECT_EQ(once->particleCount(), 5);
  Seconds(0.35f);
  EXPECT_TRUE(once->isStopped());
}

// Finished effects are not visited by the effects step; every way back to playing lists them
// again, and a stop while paused still lets the live particles finish.
TEST_F(ParticleSystemTest, OnlyPlayingSystemsAreStepped) {
  const AnimSystem& anim = scene->System<AnimSystem>();
  ParticleSystem* ps = Make("Hit", 0.2f, false, 0.0f, 0.3f, 4);
  EXPECT_FALSE(anim.Contains(ps));
  ps->Play();
  EXPECT_TRUE(anim.Contains(ps));
  Frames(1);
  ASSERT_EQ(ps->particleCount(), 4);

  ps->Pause();
  EXPECT_FALSE(anim.Contains(ps));
  Seconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->Stop();
  EXPECT_TRUE(anim.Contains(ps));
  Seconds(0.35f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(anim.Contains(ps));

  ps->Emit(2);
  EXPECT_TRUE(anim.Contains(ps));
  Seconds(0.35f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(anim.Contains(ps));

  // Started while switched off: stepped from when it is switched on.
  ps->gameObject()->SetActive(false);
  ps->Play();
  EXPECT_FALSE(anim.Contains(ps));
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(anim.Contains(ps));
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, AnEffectMadeAfterAnotherIsDestroyedTakesOverItsParticleBuffer) {
  ParticleSystem* first = Make("Hit", 0.2f, false, 0.0f, 0.3f, 4);
  first->Play();
  Frames(1);
  Destroy(first->gameObject());
  Frames(1);
  ParticleSystem* second = Make("Hit", 0.2f, false, 0.0f, 0.3f, 4);
  const long before = test::AllocationCount();
  second->Play();
  Frames(1);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  EXPECT_EQ(second->particleCount(), 4);
}

}  // namespace
}  // namespace swarm
