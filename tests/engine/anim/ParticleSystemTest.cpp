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
  EXPECT_LT(world->PositionOf(world->particles()[0]).y, -1.0f);
  EXPECT_FLOAT_EQ(local->PositionOf(local->particles()[0]).y, 0.0f);
}

// One particle thrown forward from a moved, rolled object: gravity pulls down the simulation
// space's -y, which for a local system rolled 90° about z is the world's +x. Stepped motion
// would drift from the closed form by about g × age × frame time.
TEST_F(ParticleSystemTest, GravityBendsThePathInClosedForm) {
  struct Case {
    ParticleSystemSimulationSpace space;
    float gravity;
    Vector3 (*expected)(float age);
  };
  const Case cases[] = {
      {ParticleSystemSimulationSpace::World, 1.0f,
       [](float a) { return Vector3(1, 2 - 0.5f * 9.81f * a * a, 3 + 2 * a); }},
      {ParticleSystemSimulationSpace::Local, 0.5f,
       [](float a) { return Vector3(1 + 0.25f * 9.81f * a * a, 2, 3 + 2 * a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.space));
    ParticleSystem* ps = Make("Thrown", 1.0f, false, 0.0f, 5.0f, 1);
    ps->main.simulationSpace = c.space;
    ps->main.gravityModifier = c.gravity;
    ps->main.startSpeed = 2.0f;
    ps->shape.enabled = false;
    ps->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 0, 90));
    ps->Play();
    Frames(1);  // born at the end of this step
    Seconds(1.0f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(ps->AgeOf(p), 1.0f, 1e-4f);
    const Vector3 want = c.expected(1.0f);
    const Vector3 got = ps->WorldPosition(p);
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
    ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

TEST_F(ParticleSystemTest, ColourSizeAndBoundsFollowTheLifetime) {
  ParticleSystem* ps = Make("Glow", 1.0f, false, 0.0f, 1.0f, 1);
  ps->main.startSpeed = 0.0f;
  ps->main.startSize = 2.0f;
  ps->main.startColor = Color(1.0f, 0.5f, 0.5f, 1.0f);
  ps->shape.enabled = false;
  ps->sizeOverLifetime = {true, 1.0f, 3.0f};
  ps->colorOverLifetime = {true, Color::white(), Color(0, 0, 0, 0)};
  ps->Play();
  Frames(1);
  Seconds(0.5f);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(ps->SizeOf(p), 4.0f, 1e-3f);
  EXPECT_NEAR(ps->bounds().size().x, 4.0f, 1e-3f);
  const Color c = ps->ColorOf(p);
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.g, 0.25f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

// Ages move only while the system is stepped: a pause holds every particle where it is, and
// after it they live out only what was left of their lifetime.
TEST_F(ParticleSystemTest, APausedSystemsParticlesNeitherMoveNorDie) {
  ParticleSystem* ps = Make("Hit", 1.0f, false, 0.0f, 0.3f, 4);
  ps->main.gravityModifier = 1.0f;
  ps->Play();
  Frames(6);
  const auto where = Positions(ps);
  const float age = ps->AgeOf(ps->particles()[0]);
  ps->Pause();
  Seconds(1.0f);
  EXPECT_EQ(Positions(ps), where);
  EXPECT_FLOAT_EQ(ps->AgeOf(ps->particles()[0]), age);
  ps->Play();
  Seconds(0.15f);
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_NEAR(ps->AgeOf(ps->particles()[0]), age + 0.15f, 1e-4f);
  Seconds(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheEarliestDeathIsSweptOnTime) {
  // A short life among long ones, then a shorter one emitted after the first has gone.
  ParticleSystem* ps = Make("Mix", 1.0f, false, 0.0f, 10.0f);
  ps->Emit(3);
  ps->main.startLifetime = 0.2f;
  ps->Emit(1);
  ps->main.startLifetime = 10.0f;
  ps->Emit(3);
  Seconds(0.15f);
  EXPECT_EQ(ps->particleCount(), 7);
  Seconds(0.1f);
  EXPECT_EQ(ps->particleCount(), 6);
  for (const Particle& p : ps->particles()) EXPECT_EQ(p.lifetime, 10.0f);
  ps->main.startLifetime = 0.1f;
  ps->Emit(1);
  Seconds(0.05f);
  EXPECT_EQ(ps->particleCount(), 7);
  Seconds(0.1f);
  EXPECT_EQ(ps->particleCount(), 6);

  // Short lives first keep the list in death order; the sweep then only passes the dead.
  ParticleSystem* ordered = Make("Ordered", 1.0f, false, 0.0f, 0.2f);
  ordered->Emit(2);
  ordered->main.startLifetime = 10.0f;
  ordered->Emit(3);
  Seconds(0.25f);
  EXPECT_EQ(ordered->particleCount(), 3);
  for (const Particle& p : ordered->particles()) EXPECT_EQ(p.lifetime, 10.0f);

  // Busy emitters over many reuses of their buffer: after every step nothing that should be dead
  // is left, and nothing alive was dropped (a steady count of about rate × lifetime).
  struct Case {
    ParticleSystem::MinMax lifetime;
    int fewest, most;
  };
  const Case cases[] = {{0.5f, 148, 152}, {{0.02f, 0.6f}, 50, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifetime.max);
    ParticleSystem* busy = Make("Busy", 0.5f, true, 300.0f, 1.0f);
    busy->main.startLifetime = c.lifetime;
    busy->Play();
    for (int frame = 0; frame < 180; ++frame) {
      Frames(1);
      for (const Particle& p : busy->particles())
        ASSERT_LT(busy->AgeOf(p), p.lifetime) << "frame " << frame;
    }
    EXPECT_GE(busy->particleCount(), c.fewest);
    EXPECT_LE(busy->particleCount(), c.most);
    busy->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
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

// A stopped system gives its buffer back and takes one again when it next emits: the last one
// given back is the first one taken, and a replay through a recycled buffer is the same run.
TEST_F(ParticleSystemTest, AStoppedSystemLendsItsBufferAndReplaysThroughAnother) {
  ParticleSystem* fresh = Make("Fresh", 0.3f, false, 20.0f, 0.2f, 6);
  ParticleSystem* replay = Make("Replay", 0.3f, false, 20.0f, 0.2f, 6);
  ParticleSystem* other = Make("Other", 0.3f, false, 0.0f, 0.2f, 3);
  for (ParticleSystem* ps : {fresh, replay}) {
    ps->randomSeed(5);
    ps->main.startSpeed = ParticleSystem::MinMax(1.0f, 4.0f);
  }
  replay->Play();
  other->Play();
  Frames(1);
  const Particle* replayBuffer = replay->particles().data();
  const Particle* otherBuffer = other->particles().data();
  Seconds(0.6f);
  ASSERT_TRUE(replay->isStopped());
  ASSERT_TRUE(other->isStopped());

  // `other` stopped at 0.3 s, `replay` at 0.5 s, so replay's buffer is the newest spare, and
  // it goes to the first to emit: `fresh`, stepped first as it started first.
  const long before = test::AllocationCount();
  fresh->Play();
  replay->Play();
  Frames(1);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  EXPECT_EQ(fresh->particles().data(), replayBuffer);
  EXPECT_EQ(replay->particles().data(), otherBuffer);
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(Positions(replay), Positions(fresh));
    Frames(1);
  }
}

// A burst that dies all at once is cleared on the step its lifetime ends, whether it lived
// alone or after the particles of an earlier, out-of-order emission; the system stops there
// when its duration is over too.
TEST_F(ParticleSystemTest, ABurstThatDiesAtOnceIsClearedOnTimeAndTheSystemStops) {
  struct Case {
    const char* name;
    float duration;
    bool mixedFirst;  // a long and then a short life first, so the list is out of death order
  };
  const Case cases[] = {{"alone", 0.5f, false},
                        {"after a mixed emission", 0.5f, true},
                        {"before the duration ends", 0.8f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = Make("Hit", c.duration, false, 0.0f, 0.5f, 18);
    if (c.mixedFirst) {
      ps->main.startLifetime = 0.3f;
      ps->Emit(1);
      ps->main.startLifetime = 0.1f;
      ps->Emit(1);
      ps->main.startLifetime = 0.5f;
    }
    ps->Play();
    int frames = 0;
    do {
      Frames(1);
      ++frames;
      for (const Particle& p : ps->particles()) ASSERT_LT(ps->AgeOf(p), p.lifetime);
    } while (ps->particleCount() > 0 && frames < 100);
    // Born on the first step, 0.5 s of 1/60 s steps later.
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(ps->isStopped(), c.duration <= 0.5f);
    if (!ps->isStopped()) {
      EXPECT_TRUE(ps->isEmitting());
      Seconds(0.3f);
      EXPECT_TRUE(ps->isStopped());
    }
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
  }
}

// Once every repeat of a non-looping system's bursts has fired it emits nothing more from them,
// still reports emitting until its duration ends, and a rate switched on meanwhile still
// emits; a restart fires the bursts again.
TEST_F(ParticleSystemTest,
       AFinishedBurstRunKeepsEmittingStateUntilItsDurationAndARestartFiresAgain) {
  ParticleSystem* ps = Make("Volley", 1.0f, false, 0.0f, 10.0f);
  ps->emission.bursts.push_back({0.0f, 4, 2, 0.1f});
  ps->emission.bursts.push_back({0.3f, 2, 1, 0.01f});
  ps->Play();
  Seconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 10);
  Seconds(0.3f);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isEmitting());
  ps->emission.rateOverTime = 30.0f;
  Seconds(0.15f);  // to 0.95 s: 4.5 particles' worth
  EXPECT_EQ(ps->particleCount(), 14);
  EXPECT_TRUE(ps->isEmitting());
  Seconds(0.1f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  const int left = ps->particleCount();

  ps->emission.rateOverTime = 0.0f;
  ps->Play();
  EXPECT_TRUE(ps->isEmitting());
  Frames(1);
  EXPECT_EQ(ps->particleCount(), left + 4);
  Seconds(0.35f);
  EXPECT_EQ(ps->particleCount(), left + 10);
}

// Placement in world space from a moved, rotated and unevenly scaled emitter: each particle
// starts where the transform takes its local start (scale, then rotation, then position), and
// heads along the rotated local heading.
TEST_F(ParticleSystemTest, WorldSpaceEmissionFollowsTheEmittersPose) {
  const ParticleSystemShapeType shapes[] = {ParticleSystemShapeType::Cone,
                                            ParticleSystemShapeType::Sphere,
                                            ParticleSystemShapeType::Circle};
  for (ParticleSystemShapeType shape : shapes) {
    SCOPED_TRACE(static_cast<int>(shape));
    ParticleSystem* local = Make("Local", 1.0f, false, 0.0f, 5.0f, 12);
    ParticleSystem* world = Make("World", 1.0f, false, 0.0f, 5.0f, 12);
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    const Vector3 position(3.0f, -1.0f, 7.0f);
    const Quaternion rotation = Quaternion::Euler(30.0f, 125.0f, -60.0f);
    const Vector3 scale(2.0f, 0.5f, 3.0f);
    for (ParticleSystem* ps : {local, world}) {
      ps->randomSeed(9);
      ps->shape.shapeType = shape;
      ps->shape.radius = 1.5f;
      ps->main.startSpeed = ParticleSystem::MinMax(1.0f, 3.0f);
      ps->transform()->SetPositionAndRotation(position, rotation);
      ps->transform()->localScale(scale);
      ps->Play();
    }
    Frames(1);
    ASSERT_EQ(world->particleCount(), 12);
    ASSERT_EQ(local->particleCount(), 12);
    for (int i = 0; i < 12; ++i) {
      const Particle& l = local->particles()[static_cast<std::size_t>(i)];
      const Particle& w = world->particles()[static_cast<std::size_t>(i)];
      const Vector3 origin = position + rotation * Vector3::Scale(scale, l.origin);
      const Vector3 velocity = rotation * l.velocity;
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(w.origin[axis], origin[axis], 1e-4f) << "particle " << i;
        EXPECT_NEAR(w.velocity[axis], velocity[axis], 1e-4f) << "particle " << i;
      }
    }
    for (ParticleSystem* ps : {local, world})
      ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

}  // namespace
}  // namespace swarm
