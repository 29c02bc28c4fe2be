/*
 * Runs twenty moving objects, each with an animator, a mesh animator, a trail and a particle
 * system, until their storage has grown, then counts allocations over two more seconds and expects
 * none. The animators idle through the warm-up and get their Run flag just before the count
 * starts, so the state change itself falls inside the measured span.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "tests/engine/anim/AllocationCounter.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

// Walks in a circle so that its trail keeps recording and dropping points.
class Walker : public Component {
 public:
  void Update() override {
    // Three radians a second at radius 4 is 12 units a second, about 0.2 units per 1/60 s frame.
    angle += 3.0f * Time::deltaTime();
    transform()->position({4.0f * std::cos(angle), 0.0f, 4.0f * std::sin(angle)});
  }
  float angle = 0.0f;
};

class SteadyStateAllocTest : public test::AnimFixture {};

TEST_F(SteadyStateAllocTest, AnimationAndEffectFramesDoNotAllocate) {
  std::vector<AnimatorControllerParameter> params = {
      {"Run", AnimatorControllerParameterType::Bool},
      {"Hit", AnimatorControllerParameterType::Trigger}};
  AnimatorControllerLayer layer;
  layer.ikPass = true;
  // Blink gets no handler below, so the event counter moves only through the two events of Run.
  layer.states = {{"Idle", 0.5f, true, 1.0f, {{0.5f, "Blink", 0}}},
                  {"Run", 0.3f, true, 1.0f, {{0.2f, "AttackAnim", 1}, {0.7f, "AttackPoint", 0}}}};
  layer.transitions = {
      {"Idle", "Run", {{AnimatorConditionMode::If, "Run", 0}}, false, 1.0f, false},
      {"Run", "Idle", {{AnimatorConditionMode::IfNot, "Run", 0}}, false, 1.0f, false}};
  auto controller = std::make_shared<const AnimatorController>(
      "Walker", params, std::vector<AnimatorControllerLayer>{layer});

  GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject()->tag("MainCamera");
  int events = 0, ik = 0;
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("Enemy");
    go->AddComponent<Walker>()->angle = static_cast<float>(i);
    auto* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController(controller);
    a->BindEvent("AttackAnim", [&](int) { ++events; });
    a->OnAnimatorIK.Add([&](int) { ++ik; });
    a->Method("AttackPoint", [&events] { ++events; });
    auto* m = go->AddComponent<MeshAnimator>();
    m->AddClip("Run", 0.4f);
    go->AddComponent<TrailRenderer>()->time(0.3f);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 0.5f;
    // At 40 a second and 0.5 s of life, about 20 particles from the rate are alive at once,
    // besides any from the burst.
    ps->emission.rateOverTime = 40.0f;
    ps->emission.bursts.push_back({0.0f, 5, 1, 0.01f});
    ps->main.duration = 1.0f;
  }
  Seconds(2.0f);  // warm-up: lists, particle pools and trail rings reach their peak
  auto* animators = &scene->System<AnimSystem>();
  for (Animator* a : animators->animators()) a->SetBool("Run", true);

  const long before = test::AllocationCount();
  Seconds(2.0f);
  // Taken before the expectations, so that nothing they allocate is counted.
  const long allocated = test::AllocationCount() - before;
  EXPECT_EQ(allocated, 0);
  // A zero count would prove little if nothing had run; these events can only have fired after the
  // switch to Run.
  EXPECT_GT(events, 100);
  EXPECT_GT(ik, 100);
}

}  // namespace
}  // namespace swarm
