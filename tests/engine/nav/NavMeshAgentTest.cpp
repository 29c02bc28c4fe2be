#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

using test::SceneFixture;

class NavMeshAgentTest : public SceneFixture {
 protected:
  NavMeshAgent* Agent(const Vector3& at, float radius = 0.5f, int priority = 50) {
    GameObject* go = GameObject::Create("agent");
    go->transform()->position(at);
    auto* a = go->AddComponent<NavMeshAgent>();
    a->radius(radius);
    a->avoidancePriority(priority);
    return a;
  }
  static Vector3 Pos(const NavMeshAgent* a) { return a->transform()->position(); }
  static float Flat(const Vector3& a, const Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
  }
};

TEST_F(NavMeshAgentTest, ReachesTheDestinationAndStopsWithinStoppingDistance) {
  NavMeshAgent* a = Agent({0, 0, 0});
  a->stoppingDistance(0.7f);
  EXPECT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination({10, 0, 0}));
  EXPECT_TRUE(a->hasPath());
  EXPECT_NEAR(a->remainingDistance(), 10.0f, 1e-4f);
  NavMeshAgent* left = Agent({0, 0, 20});
  left->SetDestination({-10, 0, 20});
  Seconds(0.25f);
  EXPECT_NEAR(a->transform()->eulerAngles().y, 30.0f, 0.5f);      // 120 degrees per second
  EXPECT_NEAR(left->transform()->eulerAngles().y, 330.0f, 0.5f);  // the short way round
  Seconds(0.75f);
  EXPECT_NEAR(left->transform()->eulerAngles().y, 270.0f, 0.5f);
  EXPECT_GT(Pos(a).x, 1.0f);
  EXPECT_NEAR(a->velocity().x, 3.5f, 0.01f);  // at full speed by now (8 per second squared)
  // Turned to face its travel direction (+x) at 120 degrees per second.
  EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 0.5f);
  Seconds(5.0f);
  EXPECT_NEAR(Pos(a).x, 9.3f, 0.02f);
  EXPECT_LE(a->remainingDistance(), 0.7f + 1e-3f);
  EXPECT_NEAR(a->velocity().magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR(Pos(a).z, 0.0f, 1e-5f);
}

TEST_F(NavMeshAgentTest, SpeedAndAccelerationBoundEachStep) {
  NavMeshAgent* a = Agent({0, 0, 0});
  a->speed(2.0f);
  a->acceleration(4.0f);
  a->autoBraking(false);
  a->SetDestination({0, 0, 100});
  float top = 0.0f;
  Vector3 last = Pos(a);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    top = std::fmax(top, Flat(Pos(a), last) * 60.0f);
    last = Pos(a);
    if (i == 14) {
      EXPECT_NEAR(a->velocity().z, 1.0f, 0.02f);  // 0.25 s at 4 per second squared
    }
  }
  EXPECT_LE(top, 2.0f + 1e-3f);
  EXPECT_NEAR(top, 2.0f, 1e-3f);
  // Two seconds: half a second speeding up (0.5 units), then 1.5 s at 2.
  EXPECT_NEAR(Pos(a).z, 3.5f, 0.05f);
}

TEST_F(NavMeshAgentTest, StoppedTimeScaleZeroAndDisabledAgentsHoldStill) {
  NavMeshAgent* a = Agent({0, 0, 0});
  a->SetDestination({20, 0, 0});
  Seconds(1.0f);
  a->isStopped(true);
  Seconds(1.0f);  // brakes to a halt
  const Vector3 held = Pos(a);
  Seconds(1.0f);
  EXPECT_TRUE(Pos(a) == held);
  EXPECT_TRUE(a->hasPath());
  a->isStopped(false);
  Seconds(0.5f);
  EXPECT_GT(Pos(a).x, held.x + 0.3f);

  Time::timeScale(0.0f);
  const Vector3 frozen = Pos(a);
  Seconds(1.0f);
  EXPECT_TRUE(Pos(a) == frozen);
  Time::timeScale(1.0f);

  a->enabled(false);
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(a->hasPath());
  EXPECT_FALSE(a->SetDestination({0, 0, 0}));
  EXPECT_TRUE(Logged("SetDestination needs an enabled agent"));
  EXPECT_FALSE(a->Warp({1, 0, 1}));
  const Vector3 off = Pos(a);
  Seconds(1.0f);
  EXPECT_TRUE(Pos(a) == off);
  // A disabled agent is no obstacle either.
  NavMeshAgent* b = Agent(off);
  Seconds(0.5f);
  EXPECT_TRUE(Pos(b) == off);
}

TEST_F(NavMeshAgentTest, WarpAndDirectMovesTeleportIt) {
  NavMeshAgent* a = Agent({0, 0, 0});
  a->SetDestination({10, 0, 0});
  Seconds(0.5f);
  EXPECT_TRUE(a->Warp({-5, 3, 7}));
  EXPECT_TRUE(Pos(a) == Vector3(-5, 0, 7));
  EXPECT_FALSE(a->hasPath());
  EXPECT_TRUE(a->velocity() == Vector3::zero());
  Seconds(0.5f);
  EXPECT_TRUE(Pos(a) == Vector3(-5, 0, 7));
  // The transform is the agent's position: a push from outside is where it walks on from.
  a->SetDestination({-5, 0, 20});
  a->transform()->position({40, 0, 7});
  Frames(1);
  EXPECT_NEAR(Pos(a).x, 40.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, AgentsOnTheSameSpotArePushedApartToTheirRadii) {
  NavMeshAgent* a = Agent({3, 0, 3}, 0.5f);
  NavMeshAgent* b = Agent({3, 0, 3}, 0.5f);
  NavMeshAgent* c = Agent({3.1f, 0, 3}, 0.8f);
  Frames(30);
  EXPECT_GE(Flat(Pos(a), Pos(b)), 1.0f - 0.01f);
  EXPECT_GE(Flat(Pos(a), Pos(c)), 1.3f - 0.01f);
  EXPECT_GE(Flat(Pos(b), Pos(c)), 1.3f - 0.01f);
  // They part and then stay put: no drift once apart.
  const Vector3 pa = Pos(a);
  Frames(30);
  EXPECT_TRUE(Pos(a) == pa);
}

TEST_F(NavMeshAgentTest, PriorityDecidesWhoYields) {
  // A priority-0 wall (the hero's, speed 0) keeps its place while a chaser is pushed off it.
  NavMeshAgent* wall = Agent({0, 0, 0}, 2.0f, 0);
  wall->speed(0.0f);
  NavMeshAgent* chaser = Agent({0.3f, 0, 0}, 0.5f);
  chaser->stoppingDistance(0.7f);
  for (int i = 0; i < 120; ++i) {
    chaser->SetDestination(wall->transform()->position());
    Frames(1);
  }
  EXPECT_TRUE(Pos(wall) == Vector3(0, 0, 0));
  EXPECT_GE(Flat(Pos(chaser), Pos(wall)), 2.5f - 0.1f);

  // Of two movable agents the lower number yields less: shares 10/60 and 50/60.
  NavMeshAgent* vip = Agent({10, 0, 0}, 0.5f, 10);
  NavMeshAgent* grunt = Agent({10.5f, 0, 0}, 0.5f, 50);
  Frames(1);
  const float vipMoved = 10.0f - Pos(vip).x;
  const float gruntMoved = Pos(grunt).x - 10.5f;
  EXPECT_GT(vipMoved, 0.0f);
  EXPECT_NEAR(gruntMoved / vipMoved, 5.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, ACrowdChasingOnePointStaysApart) {
  RandomGenerator rng(7);
  std::vector<NavMeshAgent*> crowd;
  for (int i = 0; i < 150; ++i) {
    NavMeshAgent* a = Agent({rng.Range(-15.0f, 15.0f), 0, rng.Range(-15.0f, 15.0f)});
    a->stoppingDistance(0.7f);
    a->SetDestination({0, 0, 0});
    crowd.push_back(a);
  }
  Seconds(10.0f);
  float closest = 1e9f, farthest = 0.0f, speed = 0.0f;
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    farthest = std::fmax(farthest, Flat(Pos(crowd[i]), Vector3::zero()));
    speed += crowd[i]->velocity().magnitude() / static_cast<float>(crowd.size());
    for (std::size_t j = i + 1; j < crowd.size(); ++j)
      closest = std::fmin(closest, Flat(Pos(crowd[i]), Pos(crowd[j])));
  }
  // Packed around the point (150 discs of radius 0.5 fill a disc of radius about 6.5), no two
  // agents much inside each other, and settled rather than jostling.
  EXPECT_LT(farthest, 9.0f);
  EXPECT_GT(closest, 0.9f);
  EXPECT_LT(speed, 0.3f);
  EXPECT_EQ(scene->System<NavSystem>().agentCount(), 150u);
}

TEST_F(NavMeshAgentTest, AgentsLeaveTheSystemWhenDisabledOrDestroyed) {
  NavMeshAgent* a = Agent({0, 0, 0});
  Agent({5, 0, 0});
  NavSystem& nav = scene->System<NavSystem>();
  EXPECT_EQ(nav.agentCount(), 2u);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(nav.agentCount(), 1u);
  a->gameObject()->SetActive(true);
  Destroy(a->gameObject());
  Frames(2);
  EXPECT_EQ(nav.agentCount(), 1u);
}

}  // namespace
}  // namespace swarm
