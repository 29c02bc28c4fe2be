#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/Material.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/time/Time.h"
#include "tests/engine/anim/AnimFixture.h"

namespace swarm {
namespace {

class TrailLineTest : public test::AnimFixture {
 protected:
  // Moves the object 0.1 units along x each frame for n frames.
  void Walk(Transform* t, int n) {
    for (int i = 0; i < n; ++i) {
      t->position(t->position() + Vector3(0.1f, 0, 0));
      Frames(1);
    }
  }
};

TEST_F(TrailLineTest, TrailRecordsMovementAndDropsPointsAfterItsTime) {
  auto* trail = GameObject::Create("Sword")->AddComponent<TrailRenderer>();
  trail->time(0.5f);
  trail->minVertexDistance(0.05f);
  Frames(1);
  EXPECT_EQ(trail->positionCount(), 1);  // where it starts
  Frames(5);
  EXPECT_EQ(trail->positionCount(), 1);  // at rest: nothing new
  Walk(trail->transform(), 10);
  EXPECT_EQ(trail->positionCount(), 11);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(trail->GetPosition(10), Vector3(1.0f, 0, 0));
  EXPECT_NEAR(trail->GetPositionAge(10), 0.0f, 1e-5f);

  // Moving less than minVertexDistance per frame records nothing until the distance adds up.
  trail->minVertexDistance(0.25f);
  Walk(trail->transform(), 2);
  EXPECT_EQ(trail->positionCount(), 11);
  Walk(trail->transform(), 1);
  EXPECT_EQ(trail->positionCount(), 12);

  // At rest the points expire one by one, oldest first, and the trail ends empty.
  Seconds(0.3f);
  EXPECT_GT(trail->positionCount(), 0);
  EXPECT_LT(trail->positionCount(), 12);
  EXPECT_GT(trail->GetPosition(0).x, 0.0f);
  Seconds(0.3f);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailLineTest, ClearForgetsThePointsAndAPauseFreezesThem) {
  auto* trail = GameObject::Create("Orb")->AddComponent<TrailRenderer>();
  trail->time(0.2f);
  Walk(trail->transform(), 5);
  ASSERT_GT(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  Frames(1);
  EXPECT_EQ(trail->positionCount(), 1);  // starts again where the object now is
  EXPECT_EQ(trail->GetPosition(0), trail->transform()->position());

  Walk(trail->transform(), 3);
  const int n = trail->positionCount();
  Time::timeScale(0.0f);
  Seconds(1.0f);
  EXPECT_EQ(trail->positionCount(), n);

  // Deactivated trails keep their points (pooled objects clear them on reuse).
  Time::timeScale(1.0f);
  trail->gameObject()->SetActive(false);
  Seconds(1.0f);
  EXPECT_EQ(trail->positionCount(), n);
}

TEST_F(TrailLineTest, TrailKeepsAtMostMaxPositionsNewestLast) {
  auto* trail = GameObject::Create("Long")->AddComponent<TrailRenderer>();
  trail->maxPositions(4);
  for (int i = 0; i < 6; ++i) trail->AddPosition({static_cast<float>(i), 0, 0});
  ASSERT_EQ(trail->positionCount(), 4);
  EXPECT_EQ(trail->GetPosition(0), Vector3(2, 0, 0));
  EXPECT_EQ(trail->GetPosition(3), Vector3(5, 0, 0));
  trail->maxPositions(2);
  EXPECT_EQ(trail->positionCount(), 2);
  EXPECT_EQ(trail->GetPosition(0), Vector3(4, 0, 0));
  trail->startWidth(1.0f);
  trail->endWidth(0.0f);
  trail->widthMultiplier(0.5f);
  EXPECT_FLOAT_EQ(trail->WidthAt(0.5f), 0.25f);
}

// Long trails outgrow the points held in the object; every limit and every change of limit
// keeps the newest points in order.
TEST_F(TrailLineTest, MaxPositionsHoldsTheNewestPointsAcrossGrowthAndResizes) {
  const auto expectNewest = [](const TrailRenderer* t, int count, int newest) {
    ASSERT_EQ(t->positionCount(), count);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(t->GetPosition(i).x, static_cast<float>(newest - count + 1 + i)) << "point " << i;
  };
  for (int limit : {2, 5, 24, 25, 48, 100, 256}) {
    SCOPED_TRACE(limit);
    auto* trail = GameObject::Create("Long")->AddComponent<TrailRenderer>();
    if (limit != 256) trail->maxPositions(limit);  // 256 is the default
    EXPECT_EQ(trail->maxPositions(), limit);
    for (int i = 0; i < 300; ++i) trail->AddPosition({static_cast<float>(i), 0, 0});
    expectNewest(trail, limit, 299);
  }

  auto* trail = GameObject::Create("Resized")->AddComponent<TrailRenderer>();
  int next = 0;
  const auto add = [&](int n) {
    for (int i = 0; i < n; ++i, ++next) trail->AddPosition({static_cast<float>(next), 0, 0});
  };
  add(70);  // moves out of the object's points
  struct Step {
    int limit;
    int more;
    int count;
  };
  for (const Step& step : {Step{30, 0, 30}, Step{10, 5, 10}, Step{3, 0, 3}, Step{50, 100, 50},
                           Step{200, 120, 170}, Step{20, 7, 20}}) {
    SCOPED_TRACE(step.limit);
    trail->maxPositions(step.limit);
    add(step.more);
    expectNewest(trail, step.count, next - 1);
  }

  // Growing while the oldest point is not the first one held (expired points went round).
  auto* moving = GameObject::Create("Moving")->AddComponent<TrailRenderer>();
  moving->time(0.1f);
  moving->minVertexDistance(0.05f);
  Walk(moving->transform(), 40);
  const int live = moving->positionCount();
  ASSERT_LT(live, 24);  // still within the points the trail holds in place
  moving->time(10.0f);
  Walk(moving->transform(), 60);
  ASSERT_EQ(moving->positionCount(), live + 60);
  for (int i = 1; i < moving->positionCount(); ++i) {
    const float step = moving->GetPosition(i).x - moving->GetPosition(i - 1).x;
    ASSERT_NEAR(step, 0.1f, 1e-4f) << "point " << i;
  }
  EXPECT_EQ(moving->GetPosition(moving->positionCount() - 1), moving->transform()->position());
}

TEST_F(TrailLineTest, LinePointsWidthsAndSpaces) {
  auto* line = GameObject::Create("Liner_0")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 1));
  line->positionCount(3);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(2, {0, 0, 20});
  EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 20));
  line->SetPosition(3, {1, 1, 1});
  EXPECT_TRUE(Logged("SetPosition index 3 out of range (3 points)"));
  EXPECT_EQ(line->positionCount(), 3);

  line->widthMultiplier(0.15f);
  EXPECT_FLOAT_EQ(line->WidthAt(0.0f), 0.15f);
  EXPECT_FLOAT_EQ(line->WidthAt(1.0f), 0.15f);
  auto template_ = std::make_shared<Material>("Unlit/Color");
  line->sharedMaterial(template_);
  EXPECT_EQ(line->sharedMaterial(), template_);

  const std::vector<Vector3> pts = {{1, 0, 0}, {2, 0, 0}};
  line->SetPositions(pts);
  Vector3 out[4];
  EXPECT_EQ(line->GetPositions(out, 4), 2);
  EXPECT_EQ(out[1], Vector3(2, 0, 0));
  line->positionCount(0);
  EXPECT_EQ(line->positionCount(), 0);

  // Local-space lines follow their object.
  line->SetPositions(pts);
  line->useWorldSpace(false);
  line->transform()->position({0, 5, 0});
  EXPECT_EQ(line->GetWorldPosition(1), Vector3(2, 5, 0));
  const Bounds b = line->bounds();
  EXPECT_NEAR(b.min().x, 1.0f - 0.075f, 1e-5f);
  EXPECT_NEAR(b.max().x, 2.0f + 0.075f, 1e-5f);
}

}  // namespace
}  // namespace swarm
