#include <set>
#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

// The main camera 20 above the origin looking straight down (perspective, 50° vertical field,
// portrait): it sees the ground for |x| < 5.2 and |z| < 9.3, screen up being +z. The queries run
// right after it is placed, before the follow camera moves it again.
class EnemyQueryTest : public RunTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NE(PlayerController::instance, nullptr);
    // Only the stand-in enemies of each case: the spawner's monsters are taken away.
    if (EnemySpwan::instance) EnemySpwan::instance->Clean();
  }

  void LookDown() {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->orthographic(false);
    camera->fieldOfView(50.0f);
    camera->transform()->position(Vector3(0.0f, 20.0f, 0.0f));
    camera->transform()->rotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : gm->enemis) names.push_back(e.get() ? e->name() : "<gone>");
    return names;
  }
};

TEST_F(EnemyQueryTest, TargetsAreTheVisibleEnemiesNearestFirst) {
  AddEnemy("far_on_screen", Vector3(-2.0f, 0.0f, 8.0f));
  GameObject* nearest = AddEnemy("nearest", Vector3(1.0f, 0.0f, 1.0f));
  // A second collider on a child of the same monster.
  GameObject* part = GameObject::Create("hitbox");
  part->layer("Enemy");
  part->transform()->SetParent(nearest->transform(), false);
  part->AddComponent<SphereCollider>()->radius(0.3f);
  AddEnemy("middle", Vector3(-2.0f, 0.0f, -3.0f));
  AddEnemy("off_screen", Vector3(8.0f, 0.0f, 2.0f));
  AddEnemy("dying", Vector3(0.0f, 0.0f, 0.5f), "Finish");
  AddEnemy("pooled", Vector3(0.5f, 0.0f, 0.5f))->SetActive(false);
  AddEnemy("out_of_reach", Vector3(0.0f, 0.0f, -30.0f));
  LookDown();

  GameObject* target = gm->GetEnemy(Vector3::zero(), true);
  EXPECT_EQ(target, nearest);
  EXPECT_EQ(Names(), (std::vector<std::string>{"nearest", "middle", "far_on_screen"}));

  EXPECT_EQ(gm->EnemyTrans(4), gm->enemis[1].get());
  EXPECT_EQ(gm->EnemyTrans(-1), gm->enemis[2].get());
  EXPECT_EQ(gm->GetAttackEnemy(5, false), gm->enemis[2].get());  // third nearest

  // Asked for by someone other than the hero: nothing, and the list is emptied.
  EXPECT_EQ(gm->GetEnemy(Vector3::zero(), false), nullptr);
  EXPECT_TRUE(gm->enemis.empty());
  EXPECT_EQ(gm->EnemyTrans(0), nullptr);
  EXPECT_EQ(gm->GetAttackEnemy(0, true), nullptr);
  EXPECT_EQ(gm->GetRandomEnemy(3), nullptr);
}

TEST_F(EnemyQueryTest, AfterTheEndTheTargetListIsLeftAlone) {
  AddEnemy("a", Vector3(1.0f, 0.0f, 1.0f));
  LookDown();
  ASSERT_NE(gm->GetEnemy(Vector3::zero(), true), nullptr);
  gm->GameEnd(false);
  LookDown();
  EXPECT_EQ(gm->GetEnemy(Vector3::zero(), true), nullptr);
  EXPECT_EQ(gm->enemis.size(), 1u);
  EXPECT_EQ(gm->GetAttackEnemy(0, false), nullptr);
  std::vector<GameObject*> inRange;
  EXPECT_FALSE(gm->GetRangeEnemy(Vector3::zero(), 100.0f, inRange));
}

TEST_F(EnemyQueryTest, RandomPicksComeFromTheNearestOnes) {
  for (int i = 0; i < 5; ++i)
    AddEnemy("e" + std::to_string(i), Vector3(0.0f, 0.0f, 1.0f + static_cast<float>(i)));
  LookDown();
  ASSERT_NE(gm->GetEnemy(Vector3::zero(), true), nullptr);
  ASSERT_EQ(gm->enemis.size(), 5u);

  PlayerController::instance->swct = 2;
  std::set<std::string> fromSwords, fromThree;
  for (int i = 0; i < 200; ++i) {
    fromSwords.insert(gm->GetRandomEnemy(0)->name());
    fromThree.insert(gm->GetRandomEnemy(3)->name());
  }
  EXPECT_EQ(fromSwords, (std::set<std::string>{"e0", "e1"}));
  EXPECT_EQ(fromThree, (std::set<std::string>{"e0", "e1", "e2"}));

  // Without a boss among them a magic pick falls back to the index, whatever the draw.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(gm->GetAttackEnemy(6, true)->name(), "e1");
}

TEST_F(EnemyQueryTest, RangeQueryTellsNoEnemiesFromNoneInRange) {
  std::vector<GameObject*> found{nullptr};
  EXPECT_FALSE(gm->GetRangeEnemy(Vector3::zero(), 10.0f, found));
  EXPECT_TRUE(found.empty());

  AddEnemy("b", Vector3(3.0f, 0.0f, 0.0f));
  AddEnemy("a", Vector3(-1.0f, 0.0f, 0.0f));
  AddEnemy("far", Vector3(40.0f, 0.0f, 0.0f));
  // In range whether or not on screen.
  AddEnemy("behind", Vector3(0.0f, 0.0f, -4.0f));
  EXPECT_TRUE(gm->GetRangeEnemy(Vector3::zero(), 5.0f, found));
  std::vector<std::string> names;
  for (GameObject* go : found) names.push_back(go->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "behind"}));  // scene order

  EXPECT_TRUE(gm->GetRangeEnemy(Vector3(100.0f, 0.0f, 0.0f), 5.0f, found));
  EXPECT_TRUE(found.empty());
}

TEST_F(EnemyQueryTest, InViewMeansInFrontAndInsideTheViewport) {
  LookDown();
  const struct {
    Vector3 point;
    bool inView;
  } cases[] = {
      {Vector3(0.0f, 0.0f, 0.0f), true},   {Vector3(4.0f, 0.0f, 8.0f), true},
      {Vector3(6.0f, 0.0f, 0.0f), false},  {Vector3(0.0f, 0.0f, -10.0f), false},
      {Vector3(0.0f, 40.0f, 0.0f), false},  // behind the camera, though on its axis
  };
  for (const auto& c : cases)
    EXPECT_EQ(gm->IsInView(c.point), c.inView)
        << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

}  // namespace
}  // namespace swarm::test
