#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

using test::SceneFixture;

// Walks the controller every frame at `speed` and keeps every hit it is told about.
class Walker : public Component {
 public:
  void Update() override {
    if (walking) cc->SimpleMove(speed);
  }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
  CharacterController* cc = nullptr;
  Vector3 speed;
  bool walking = true;
  std::vector<ControllerColliderHit> hits;
};

class CharacterControllerTest : public SceneFixture {
 protected:
  // A hero as the game sets one up: capsule with its feet at the transform's position.
  Walker* Hero(const Vector3& at, const Vector3& speed) {
    GameObject* go = GameObject::Create("hero");
    go->transform()->position(at);
    auto* cc = go->AddComponent<CharacterController>();
    cc->center({0, 1, 0});
    auto* w = go->AddComponent<Walker>();
    w->cc = cc;
    w->speed = speed;
    return w;
  }
  BoxCollider* Wall(const std::string& name, const Vector3& at, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(at);
    auto* b = go->AddComponent<BoxCollider>();
    b->size(size);
    return b;
  }
  static Vector3 Pos(const Walker* w) { return w->transform()->position(); }
};

TEST_F(CharacterControllerTest, WalksAtItsSpeedInScaledTimeAndFreezesAtScaleZero) {
  Walker* w = Hero({0, 0, 0}, {3, 5, 0});  // the y of the speed is ignored
  Frames(1);                               // Start
  const float x0 = Pos(w).x;
  Seconds(1.0f);
  EXPECT_NEAR(Pos(w).x - x0, 3.0f, 0.06f);
  EXPECT_NEAR(Pos(w).y, 0.0f, 1e-4f);
  EXPECT_TRUE(w->cc->isGrounded());
  EXPECT_NEAR(w->cc->velocity().x, 3.0f, 1e-3f);

  Time::timeScale(0.5f);
  const float x1 = Pos(w).x;
  Seconds(1.0f);
  EXPECT_NEAR(Pos(w).x - x1, 1.5f, 0.03f);

  Time::timeScale(0.0f);
  const Vector3 frozen = Pos(w);
  Seconds(1.0f);
  EXPECT_TRUE(Pos(w) == frozen);
  Time::timeScale(1.0f);
}

TEST_F(CharacterControllerTest, FallsUnderGravityAndLandsOnTheGroundPlane) {
  Walker* w = Hero({0, 4.905f, 0}, {0, 0, 0});
  Frames(1);
  EXPECT_FALSE(w->cc->isGrounded());
  // Free fall from 4.905 takes one second at 9.81.
  Seconds(0.9f);
  EXPECT_GT(Pos(w).y, 0.2f);
  EXPECT_FALSE(w->cc->isGrounded());
  Seconds(0.2f);
  EXPECT_NEAR(Pos(w).y, 0.0f, 1e-4f);
  EXPECT_TRUE(w->cc->isGrounded());
  // Once down, the fall speed is gone: walking off does not drop it below the plane.
  w->speed = {2, 0, 0};
  Seconds(0.5f);
  EXPECT_NEAR(Pos(w).y, 0.0f, 1e-4f);

  Physics::gravity({0, -2.0f, 0});
  w->transform()->position({0, 1.0f, 0});
  Seconds(0.5f);
  EXPECT_GT(Pos(w).y, 0.6f);  // 1 - 0.5 * 2 * 0.25 = 0.75
  Physics::gravity({0, -9.81f, 0});
}

TEST_F(CharacterControllerTest, AWallBlocksItSlidesAlongAndTheHitIsReported) {
  auto* wall = Wall("wall", {3, 1, 0}, {1, 2, 20});  // face at x = 2.5
  Walker* w = Hero({0, 0, 0}, {4, 0, 0});
  Seconds(2.0f);
  EXPECT_NEAR(Pos(w).x, 2.0f, 0.01f);  // radius 0.5 from the face
  ASSERT_FALSE(w->hits.empty());
  const ControllerColliderHit& hit = w->hits.front();
  EXPECT_EQ(hit.collider, wall);
  EXPECT_EQ(hit.gameObject, wall->gameObject());
  EXPECT_EQ(hit.transform, wall->transform());
  EXPECT_EQ(hit.controller, w->cc);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.moveDirection.x, 1.0f, 0.01f);
  EXPECT_GT(hit.moveLength, 0.0f);
  EXPECT_TRUE((w->cc->collisionFlags() & CollisionFlags::Sides) != CollisionFlags::None);

  // Pushing diagonally into it: stopped in x, free in z.
  w->hits.clear();
  w->speed = {3, 0, 3};
  const float z0 = Pos(w).z;
  Seconds(1.0f);
  EXPECT_NEAR(Pos(w).x, 2.0f, 0.01f);
  EXPECT_NEAR(Pos(w).z - z0, 3.0f, 0.1f);
  EXPECT_FALSE(w->hits.empty());

  // Walking away touches nothing.
  w->hits.clear();
  w->speed = {-3, 0, 0};
  Seconds(0.5f);
  EXPECT_TRUE(w->hits.empty());
}

TEST_F(CharacterControllerTest, TriggersAndDisabledCollidersDoNotBlock) {
  Wall("ghost", {2, 1, 0}, {1, 2, 4})->isTrigger(true);
  Wall("off", {4, 1, 0}, {1, 2, 4})->enabled(false);
  Walker* w = Hero({0, 0, 0}, {5, 0, 0});
  Seconds(1.5f);
  EXPECT_GT(Pos(w).x, 6.0f);
  EXPECT_TRUE(w->hits.empty());
}

TEST_F(CharacterControllerTest, StepsOntoLowLedgesButNotHighOnes) {
  Wall("kerb", {2, 0.1f, 0}, {1, 0.2f, 4});  // top 0.2, below the step offset of 0.3
  Wall("wall", {2, 0.3f, 5}, {1, 0.6f, 4});  // top 0.6
  Walker* low = Hero({0, 0, 0}, {2, 0, 0});
  Seconds(1.5f);
  EXPECT_GT(Pos(low).x, 2.4f);
  Walker* high = Hero({0, 0, 5}, {2, 0, 0});
  Seconds(1.5f);
  EXPECT_LT(Pos(high).x, 1.55f);
}

TEST_F(CharacterControllerTest, SettingThePositionTeleportsAndADisabledControllerStaysPut) {
  Wall("wall", {3, 1, 0}, {1, 2, 20});
  Walker* w = Hero({0, 0, 0}, {2, 0, 0});
  Seconds(0.5f);
  w->transform()->position({10, 0, 2.4f});
  Frames(1);
  EXPECT_NEAR(Pos(w).x, 10.0f + 2.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(Pos(w).z, 2.4f, 1e-4f);

  w->cc->enabled(false);
  const Vector3 held = Pos(w);
  Seconds(0.5f);
  EXPECT_TRUE(Pos(w) == held);
  EXPECT_FALSE(w->cc->SimpleMove({1, 0, 0}));
  EXPECT_EQ(w->cc->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_TRUE(Pos(w) == held);
  // A disabled controller is no obstacle to another.
  Walker* other = Hero({12, 0, 2.4f}, {-4, 0, 0});
  Seconds(1.0f);
  EXPECT_LT(Pos(other).x, 9.0f);
}

TEST_F(CharacterControllerTest, MoveTakesAnAbsoluteStepAndIsBlockedByOtherControllers) {
  Walker* a = Hero({0, 0, 0}, {});
  a->walking = false;
  Walker* b = Hero({3, 0, 0}, {});
  b->walking = false;
  const CollisionFlags f = a->cc->Move({5, 0, 0});
  EXPECT_NEAR(Pos(a).x, 2.0f, 0.01f);  // two radii short of b
  EXPECT_TRUE((f & CollisionFlags::Sides) != CollisionFlags::None);
  ASSERT_EQ(a->hits.size(), 1u);
  EXPECT_EQ(a->hits[0].collider, b->cc);
  EXPECT_TRUE(b->hits.empty());
}

TEST_F(CharacterControllerTest, CallbacksMayMoveOrDestroyThingsSafely) {
  // A hit handler that destroys both walls at once and moves the controller again.
  class Rude : public Component {
   public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
      ++calls;
      Destroy(GameObject::Find("a"));
      Destroy(GameObject::Find("b"));
      scene->FlushDestroyed();
      hit.controller->Move({0, 0, 1});
    }
    Scene* scene = nullptr;
    int calls = 0;
  };
  Wall("a", {1.2f, 1, 0}, {0.4f, 2, 0.4f});
  Wall("b", {1.2f, 1, 0.5f}, {0.4f, 2, 0.4f});
  Walker* w = Hero({0, 0, 0}, {});
  w->walking = false;
  auto* rude = w->gameObject()->AddComponent<Rude>();
  rude->scene = scene.get();
  w->cc->Move({2, 0, 0});
  EXPECT_EQ(rude->calls, 1);  // b was destroyed before its turn
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

}  // namespace
}  // namespace swarm
