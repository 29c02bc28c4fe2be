#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

using test::SceneFixture;

class ShapeQueryTest : public SceneFixture {
 protected:
  SphereCollider* Sphere(const std::string& name, const Vector3& pos, float radius, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer(layer);
    go->transform()->position(pos);
    auto* c = go->AddComponent<SphereCollider>();
    c->radius(radius);
    return c;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->name());
    return out;
  }
};

// One collider, one transform, one probe point: inside or not. The world points were worked
// out by hand from the rotation and scale rules, not with the engine's transform code.
struct ShapeCase {
  const char* what;
  int kind;      // 0 sphere, 1 box, 2 capsule
  Vector3 size;  // sphere: radius in x; box: size; capsule: radius, height, direction
  Vector3 center;
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
  Vector3 probe;
  bool inside;
};

// clang-format off
const ShapeCase kShapes[] = {
    {"box turned 90 about y: long side now along x",
     1, {2, 1, 4}, {}, {}, {0, 90, 0}, {1, 1, 1}, {1.9f, 0, 0}, true},
    {"box turned 90 about y: short side now along z",
     1, {2, 1, 4}, {}, {}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1.1f}, false},
    {"box scaled x2, turned 45: along its x axis",
     1, {1, 1, 1}, {}, {}, {0, 45, 0}, {2, 1, 1}, {0.6f, 0, -0.6f}, true},
    {"box scaled x2, turned 45: along its z axis",
     1, {1, 1, 1}, {}, {}, {0, 45, 0}, {2, 1, 1}, {0.6f, 0, 0.6f}, false},
    {"box centre offset is scaled",
     1, {1, 1, 1}, {0, 1, 0}, {5, 0, 0}, {}, {1, 2, 1}, {5, 2.9f, 0}, true},
    {"box centre offset is scaled (above)",
     1, {1, 1, 1}, {0, 1, 0}, {5, 0, 0}, {}, {1, 2, 1}, {5, 3.1f, 0}, false},
    {"capsule along x: near the cap",
     2, {0.5f, 4, 0}, {}, {}, {}, {1, 1, 1}, {1.9f, 0, 0}, true},
    {"capsule along x: beside the body",
     2, {0.5f, 4, 0}, {}, {}, {}, {1, 1, 1}, {0, 0.6f, 0}, false},
    {"capsule along x: within the body",
     2, {0.5f, 4, 0}, {}, {}, {}, {1, 1, 1}, {1.4f, 0.45f, 0}, true},
    {"capsule along y stretched x2: near the top",
     2, {0.5f, 2, 1}, {}, {}, {}, {1, 2, 1}, {0, 1.9f, 0}, true},
    {"capsule along y stretched x2: past the top",
     2, {0.5f, 2, 1}, {}, {}, {}, {1, 2, 1}, {0, 2.1f, 0}, false},
    {"capsule widened x3 becomes a sphere: side",
     2, {0.5f, 2, 1}, {}, {}, {}, {3, 1, 1}, {1.4f, 0, 0}, true},
    {"capsule widened x3 becomes a sphere: top",
     2, {0.5f, 2, 1}, {}, {}, {}, {3, 1, 1}, {0, 1.6f, 0}, false},
    {"capsule along y tipped 90 about z lies along x",
     2, {0.5f, 4, 1}, {}, {}, {0, 0, 90}, {1, 1, 1}, {-1.9f, 0, 0}, true},
    {"capsule along y tipped 90 about z: old top",
     2, {0.5f, 4, 1}, {}, {}, {0, 0, 90}, {1, 1, 1}, {0, 1.9f, 0}, false},
    {"marker capsule r25 h66 centre -10: top",
     2, {25, 66, 1}, {0, -10, 0}, {100, 0, 0}, {}, {1, 1, 1}, {100, 22.9f, 0}, true},
    {"marker capsule r25 h66 centre -10: above top",
     2, {25, 66, 1}, {0, -10, 0}, {100, 0, 0}, {}, {1, 1, 1}, {100, 23.1f, 0}, false},
    {"marker capsule r25 h66 centre -10: side",
     2, {25, 66, 1}, {0, -10, 0}, {100, 0, 0}, {}, {1, 1, 1}, {124.9f, -10, 0}, true},
    {"marker capsule r25 h66 centre -10: bottom",
     2, {25, 66, 1}, {0, -10, 0}, {100, 0, 0}, {}, {1, 1, 1}, {100, -43.1f, 0}, false},
    {"sphere takes the largest scale",
     0, {0.5f, 0, 0}, {}, {}, {}, {1, 3, 1}, {1.4f, 0, 0}, true},
    {"sphere takes the largest scale (beyond)",
     0, {0.5f, 0, 0}, {}, {}, {}, {1, 3, 1}, {1.6f, 0, 0}, false},
};
// clang-format on

TEST_F(ShapeQueryTest, RotatedAndScaledShapesContainTheRightPoints) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.what);
    GameObject* go = GameObject::Create("shape");
    go->transform()->position(c.position);
    go->transform()->eulerAngles(c.euler);
    go->transform()->localScale(c.scale);
    Collider* col = nullptr;
    if (c.kind == 0) {
      auto* s = go->AddComponent<SphereCollider>();
      s->radius(c.size.x);
      col = s;
    } else if (c.kind == 1) {
      auto* b = go->AddComponent<BoxCollider>();
      b->size(c.size);
      col = b;
    } else {
      auto* k = go->AddComponent<CapsuleCollider>();
      k->radius(c.size.x);
      k->height(c.size.y);
      k->direction(static_cast<int>(c.size.z));
      col = k;
    }
    col->center(c.center);
    Physics::SyncTransforms();
    const auto hits = Physics::OverlapSphere(c.probe, 0.0f);
    EXPECT_EQ(hits.size() == 1, c.inside);
    if (c.inside) {
      EXPECT_TRUE(col->bounds().Contains(c.probe));
    }
    go->SetActive(false);
  }
}

TEST_F(ShapeQueryTest, OverlapShapesAgainstShapesAcrossKinds) {
  // A long capsule lying along x, a box turned 45 degrees, and spheres probing near each.
  GameObject* bar = GameObject::Create("bar");
  auto* cap = bar->AddComponent<CapsuleCollider>();
  cap->direction(0);
  cap->height(10.0f);
  cap->radius(0.5f);
  GameObject* crate = GameObject::Create("crate");
  crate->transform()->position({0, 0, 5});
  crate->transform()->eulerAngles({0, 45, 0});
  crate->AddComponent<BoxCollider>()->size({2, 2, 2});
  // The crate's corner points along -z at distance sqrt(2) from its centre: z = 3.586.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 3.1f}, 0.5f)), (std::vector<std::string>{"crate"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3.0f}, 0.5f).empty());
  EXPECT_EQ(Names(Physics::OverlapSphere({4.9f, 0, 0.9f}, 0.5f)),
            (std::vector<std::string>{"bar"}));
  EXPECT_TRUE(Physics::OverlapSphere({5.5f, 0, 0.8f}, 0.5f).empty());
}

TEST_F(ShapeQueryTest, OverlapOrderIsRegistrationOrderAndReenablingMovesToTheEnd) {
  const int enemy = LayerMask::NameToLayer("Enemy");
  auto* a = Sphere("a", {0, 0, 0}, 0.5f, enemy);
  Sphere("b", {1, 0, 0}, 0.5f, enemy);
  Sphere("c", {-1, 0, 1}, 0.5f, enemy);
  const std::uint32_t mask = LayerMask::GetMask({"Enemy"});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5.0f, mask)),
            (std::vector<std::string>{"a", "b", "c"}));
  a->enabled(false);
  a->enabled(true);
  const auto hits = Physics::OverlapSphere({0, 0, 0}, 5.0f, mask);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"b", "c", "a"}));
  // Same answer through the non-allocating form, into a reused buffer.
  std::vector<Collider*> buffer{nullptr, nullptr, nullptr, nullptr, nullptr};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 5.0f, buffer, mask), 3);
  EXPECT_EQ(buffer, hits);
}

TEST_F(ShapeQueryTest, OverlapFiltersByLayerAndSkipsDisabledAndInactiveButKeepsTriggers) {
  const int enemy = LayerMask::NameToLayer("Enemy");
  const int tree = LayerMask::NameToLayer("Tree");
  Sphere("enemy", {0, 0, 0}, 0.5f, enemy);
  Sphere("tree", {0.5f, 0, 0}, 0.5f, tree);
  Sphere("trigger", {0, 0, 0.5f}, 0.5f, enemy)->isTrigger(true);
  Sphere("off", {0, 0, -0.5f}, 0.5f, enemy)->enabled(false);
  Sphere("inactive", {-0.5f, 0, 0}, 0.5f, enemy)->gameObject()->SetActive(false);
  GameObject* parent = GameObject::Create("parent");
  auto* child = Sphere("child", {0, 0.5f, 0}, 0.5f, enemy);
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  Sphere("far", {20, 0, 0}, 0.5f, enemy);

  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Enemy"}))),
            (std::vector<std::string>{"enemy", "trigger"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Tree"}))),
            (std::vector<std::string>{"tree"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f)),
            (std::vector<std::string>{"enemy", "tree", "trigger"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 2.0f, 0u).empty());
  parent->SetActive(true);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, LayerMask::GetMask({"Enemy"})).back(), child);
}

TEST_F(ShapeQueryTest, QueriesSeeMovesOnceAPhaseEndsOrAfterSyncTransforms) {
  auto* s = Sphere("s", {0, 0, 0}, 0.5f);
  Frames(1);
  s->transform()->position({10, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());

  // Moved in Update, queried in LateUpdate: the end of the Update phase re-reads poses.
  struct Mover : Component {
    void Update() override { transform()->position({30, 0, 0}); }
    void LateUpdate() override { seen = Physics::OverlapSphere({30, 0, 0}, 0.1f).size(); }
    std::size_t seen = 0;
  };
  auto* m = s->gameObject()->AddComponent<Mover>();
  Frames(1);
  EXPECT_EQ(m->seen, 1u);

  // A collider enabled since the last sync is seen where it is now, even after moving.
  auto* late = Sphere("late", {0, 0, 0}, 0.5f);
  late->transform()->position({-7, 0, 0});
  EXPECT_EQ(Names(Physics::OverlapSphere({-7, 0, 0}, 0.1f)), (std::vector<std::string>{"late"}));
}

// A sphere at its object's origin is worked out from its transform alone once it has been read:
// a later change of radius, centre or scale must still reach the queries after the next move.
TEST_F(ShapeQueryTest, ASphereMovedAfterItsRadiusCentreOrScaleChangedIsFoundWhereItIsNow) {
  auto* s = Sphere("s", {0, 0, 0}, 0.5f);
  auto at = [](const Vector3& p, float r) { return Physics::OverlapSphere(p, r).size(); };
  Physics::SyncTransforms();
  s->radius(2.0f);
  s->transform()->position({10, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(at({11.9f, 0, 0}, 0.01f), 1u);

  s->center({0, 0, 5});  // off the origin now
  s->transform()->position({20, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(at({20, 0, 5}, 0.01f), 1u);
  EXPECT_EQ(at({20, 0, 0}, 0.01f), 0u);

  s->center({0, 0, 0});  // and back on it, under a scaled transform
  s->transform()->localScale({1, -3, 1});
  s->transform()->position({30, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(at({30, 5.9f, 0}, 0.01f), 1u);
  s->transform()->position({40, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(at({40, -5.9f, 0}, 0.01f), 1u);
  EXPECT_EQ(at({30, 0, 0}, 0.01f), 0u);
}

TEST_F(ShapeQueryTest, CollidersThatLeaveTheirCellsBetweenStepsAreFoundWhereTheyAre) {
  // A sync moves in the grid only the colliders whose cells changed. Whether a few or most of
  // them move, every query must find each collider where it is now, and nowhere else.
  struct Case {
    const char* what;
    int movers;  // of 20
  };
  for (const Case& c : {Case{"a few move", 2}, Case{"most move", 15}}) {
    SCOPED_TRACE(c.what);
    scene.reset();
    scene = std::make_unique<Scene>(c.what);
    scene->MakeCurrent();
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 20; ++i)
      spheres.push_back(
          Sphere("s" + std::to_string(i), {static_cast<float>(i) * 10.0f, 0, 0}, 0.5f));
    Physics::SyncTransforms();
    for (int round = 1; round <= 3; ++round) {
      for (int i = 0; i < c.movers; ++i)
        spheres[static_cast<std::size_t>(i)]->transform()->position(
            {static_cast<float>(i) * 10.0f, 0, 25.0f * static_cast<float>(round)});
      // Too short a frame for a fixed step: the query re-reads the poses on its own.
      Frames(1, 0.001f);
      for (int i = 0; i < 20; ++i) {
        const float z = i < c.movers ? 25.0f * static_cast<float>(round) : 0.0f;
        const float x = static_cast<float>(i) * 10.0f;
        EXPECT_EQ(Names(Physics::OverlapSphere({x, 0, z}, 0.2f)),
                  (std::vector<std::string>{"s" + std::to_string(i)}))
            << "round " << round << " sphere " << i;
        if (i < c.movers) {
          EXPECT_TRUE(Physics::OverlapSphere({x, 0, z - 25.0f}, 0.2f).empty());
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 0, z - 5.0f}, {0, 0, 1}, hit, 10.0f));
        EXPECT_EQ(hit.collider->name(), "s" + std::to_string(i));
      }
    }
  }
}

TEST_F(ShapeQueryTest, TheGridFollowsCollidersThatSweepFarGrowAndShrink) {
  // Colliders crossing a wide field leave thousands of empty cells behind (dropped once there
  // are thousands and they far outnumber the others); one grows past the cells a collider may cover
  // and shrinks back; the cell size changes. Queries must stay right through all of it.
  std::vector<SphereCollider*> spheres;
  for (int i = 0; i < 30; ++i)
    spheres.push_back(Sphere("s" + std::to_string(i), {0, 0, static_cast<float>(i) * 3.0f}, 0.5f));
  auto expectAt = [&](float x, const char* when) {
    for (int i = 0; i < 30; ++i) {
      const float z = static_cast<float>(i) * 3.0f;
      EXPECT_EQ(Names(Physics::OverlapSphere({x, 0, z}, 0.2f)),
                (std::vector<std::string>{"s" + std::to_string(i)}))
          << when << ", sphere " << i;
    }
  };
  for (int leg = 1; leg <= 200; ++leg) {
    const float x = 40.0f * static_cast<float>(leg);
    for (SphereCollider* c : spheres)
      c->transform()->position({x, 0, c->transform()->position().z});
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::OverlapSphere({x - 40.0f, 0, 0}, 1.0f).empty()) << "leg " << leg;
    if (leg % 20 == 0) expectAt(x, "after a sweep");
  }
  const float x = 8000.0f;
  spheres[0]->radius(60.0f);  // far more cells than a collider may be listed in
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::OverlapSphere({x + 55.0f, 0, 0}, 0.5f).size(), 1u);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({x - 100.0f, 0, 0}, {1, 0, 0}, hit, 200.0f));
  EXPECT_EQ(hit.collider->name(), "s0");
  spheres[0]->radius(0.5f);
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::OverlapSphere({x + 55.0f, 0, 0}, 0.5f).empty());
  expectAt(x, "after growing and shrinking");
  scene->System<PhysicsWorld>().cellSize(2.5f);
  Frames(1, 0.001f);
  expectAt(x, "after a new cell size");
}

TEST_F(ShapeQueryTest, RaycastFindsTheNearestHitWithinRangeAndLayer) {
  const int tree = LayerMask::NameToLayer("Tree");
  Sphere("far", {0, 0, 20}, 1.0f, tree);
  Sphere("near", {0, 0, 10}, 1.0f, tree);
  Sphere("other-layer", {0, 0, 5}, 1.0f, 0);
  GameObject* wall = GameObject::Create("wall");
  wall->layer(tree);
  wall->transform()->position({0, 0, 40});
  wall->AddComponent<BoxCollider>()->size({4, 4, 2});

  const std::uint32_t trees = LayerMask::GetMask({"Tree"});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 150.0f, trees));
  EXPECT_EQ(hit.collider->name(), "near");
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_TRUE(hit.point == Vector3(0, 0, 9));
  EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
  EXPECT_EQ(hit.transform, hit.collider->transform());

  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "other-layer");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f, trees));
  EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 9.1f, trees));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 150.0f, trees));

  // From inside "near": that one is skipped and the next is found. Past the spheres: the wall.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 10}, {0, 0, 1}}, hit, 150.0f, trees));
  EXPECT_EQ(hit.collider->name(), "far");
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 25}, {0, 0, 1}}, hit, 150.0f, trees));
  EXPECT_EQ(hit.collider->name(), "wall");
  EXPECT_NEAR(hit.distance, 14.0f, 1e-4f);
  EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
}

TEST_F(ShapeQueryTest, RaycastHitsCapsulesBoxesAndHugeCollidersFromAnyDirection) {
  // A top-down ray as the camera casts it, at a capsule; a slanted one at a turned box; and a
  // collider far larger than the grid cells.
  GameObject* post = GameObject::Create("post");
  post->transform()->position({3, 0, 3});
  auto* cap = post->AddComponent<CapsuleCollider>();
  cap->height(4.0f);
  cap->center({0, 2, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 50, 3}, {0, -1, 0}, hit, 150.0f));
  EXPECT_EQ(hit.collider, cap);
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({-10, 1, 3}, {1, 0, 0}, hit, 150.0f));
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_TRUE(hit.normal == Vector3(-1, 0, 0));

  GameObject* crate = GameObject::Create("crate");
  crate->transform()->position({-6, 0, -6});
  crate->transform()->eulerAngles({0, 45, 0});
  crate->AddComponent<BoxCollider>()->size({2, 2, 2});
  ASSERT_TRUE(Physics::Raycast({-6, 0, 10}, {0, 0, -1}, hit, 150.0f));
  EXPECT_EQ(hit.collider->name(), "crate");
  EXPECT_NEAR(hit.point.z, -6.0f + 1.41421f, 1e-3f);

  GameObject* marker = GameObject::Create("marker");
  marker->transform()->position({200, 0, 0});
  auto* big = marker->AddComponent<CapsuleCollider>();
  big->radius(25.0f);
  big->height(66.0f);
  big->center({0, -10, 0});
  ASSERT_TRUE(Physics::Raycast({0, -10, 0}, {1, 0, 0}, hit, 500.0f));
  EXPECT_EQ(hit.collider, big);
  EXPECT_NEAR(hit.distance, 175.0f, 1e-3f);
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, -10, 0}, {1, 0, 0}, hit, 500.0f));
  EXPECT_EQ(hit.collider, big);
  EXPECT_FALSE(Physics::Raycast({0, -10, 0}, {1, 0, 0}, 170.0f));
}

TEST_F(ShapeQueryTest, ManyCollidersAcrossCellsAreEachFoundOnce) {
  // A dense field spanning many grid cells; the answer must equal a brute-force count.
  std::vector<Vector3> centres;
  for (int i = 0; i < 40; ++i)
    for (int k = 0; k < 40; ++k) {
      const Vector3 p(static_cast<float>(i) * 1.3f - 26.0f, 0.0f,
                      static_cast<float>(k) * 1.1f - 22.0f);
      centres.push_back(p);
      Sphere("s", p, 0.4f + 0.3f * static_cast<float>((i + k) % 3));
    }
  Physics::SyncTransforms();
  for (const Vector3 q : {Vector3(0, 0, 0), Vector3(-20.5f, 0, 7.25f), Vector3(13, 2, -19)}) {
    const auto hits = Physics::OverlapSphere(q, 5.0f);
    std::size_t expected = 0;
    for (std::size_t n = 0; n < centres.size(); ++n) {
      const int i = static_cast<int>(n) / 40, k = static_cast<int>(n) % 40;
      const float r = 0.4f + 0.3f * static_cast<float>((i + k) % 3);
      if (Vector3::Distance(q, centres[n]) <= 5.0f + r) ++expected;
    }
    EXPECT_EQ(hits.size(), expected);
    for (std::size_t h = 1; h < hits.size(); ++h) EXPECT_NE(hits[h], hits[h - 1]);
  }
}

TEST_F(ShapeQueryTest, QueriesAgreeWithBruteForceWhetherCollidersClusterOrLieFarApart) {
  // The grid's cells are found through a table of their coordinates: a cluster and a few
  // outposts thousands of units away (cells far apart in every direction) must answer alike.
  // Each layout is a cluster plus, for the second, the outposts.
  struct Layout {
    const char* what;
    float outpost;  // 0: none
  };
  for (const Layout& layout : {Layout{"cluster only", 0.0f}, Layout{"far outposts", 6000.0f}}) {
    SCOPED_TRACE(layout.what);
    scene.reset();
    scene = std::make_unique<Scene>(layout.what);
    scene->MakeCurrent();
    struct Placed {
      Vector3 centre;
      float radius;
    };
    std::vector<Placed> placed;
    auto add = [&](const Vector3& p, float r) {
      placed.push_back({p, r});
      Sphere("s" + std::to_string(placed.size()), p, r);
    };
    for (int i = 0; i < 12; ++i)
      for (int k = 0; k < 12; ++k)
        add(Vector3(static_cast<float>(i) * 2.1f - 12.0f, 0.0f,
                    static_cast<float>(k) * 1.7f - 9.0f),
            0.5f + 0.4f * static_cast<float>((i * 7 + k) % 4));
    if (layout.outpost > 0.0f)
      for (const Vector3 far : {Vector3(layout.outpost, 0, 0), Vector3(-layout.outpost, 0, 3),
                                Vector3(10, 0, layout.outpost), Vector3(layout.outpost, 0, 2)})
        add(far, 1.5f);
    Physics::SyncTransforms();
    std::vector<Vector3> probes = {Vector3(0, 0, 0), Vector3(-11.5f, 0, 8.0f), Vector3(7, 1, -3),
                                   Vector3(40, 0, 40)};
    if (layout.outpost > 0.0f) probes.push_back(Vector3(layout.outpost, 0, 1));
    for (const Vector3& q : probes) {
      const auto hits = Physics::OverlapSphere(q, 4.0f);
      std::vector<std::string> expected;
      for (std::size_t n = 0; n < placed.size(); ++n)
        if (Vector3::Distance(q, placed[n].centre) <= 4.0f + placed[n].radius)
          expected.push_back("s" + std::to_string(n + 1));
      EXPECT_EQ(Names(hits), expected) << "probe " << q.x << "," << q.z;
    }
    // A ray leaving the cluster along +x meets the outpost straight ahead, far beyond any cell
    // that holds part of the cluster.
    if (layout.outpost > 0.0f) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(Vector3(20, 0, 0), Vector3(1, 0, 0), hit, 1.0e5f));
      EXPECT_EQ(hit.collider->name(), "s145");
      EXPECT_NEAR(hit.distance, layout.outpost - 1.5f - 20.0f, 1e-2f);
    }
  }
}

}  // namespace
}  // namespace swarm
