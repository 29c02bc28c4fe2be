/*
 * Checks how ArrowManager lends its arrows to boxes and how a lent arrow behaves from frame to
 * frame. Show returns the index of the arrow it took, and Hide needs that index to give it back.
 * Whether an arrow is visible and where it points is read only after a frame has run, so the tests
 * move a box and then step the harness. The last test checks the angle formula alone, without a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/battle_ui/ArrowManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace swarm::test {
namespace {

using ArrowsTest = EnemyTest;

GameObject* Box(const Vector3& at) {
  GameObject* go = GameObject::Create("SkillBox");
  go->transform()->position(at);
  return go;
}

TEST_F(ArrowsTest, ShowTakesTheFirstFreeArrowAndSaysWhenAllAreBusy) {
  ArrowManager* arrows = ArrowManager::instance;
  ASSERT_NE(arrows, nullptr);
  const int count = static_cast<int>(arrows->arros.size());
  ASSERT_GE(count, 2);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < count; ++i) {
    boxes.push_back(Box(Vector3(0.0f, 0.0f, 40.0f + i)));
    EXPECT_EQ(arrows->Show(boxes.back()), i);
  }
  // With all arrows lent, a further box gets -1. A caller may pass that value on to Hide, so Hide
  // must ignore it and free nothing.
  EXPECT_EQ(arrows->Show(Box(Vector3::zero())), -1);
  arrows->Hide(-1);
  arrows->Hide(count);  // past the end: nothing
  for (const BoxArrows& a : arrows->arros) EXPECT_FALSE(a.free());

  arrows->Hide(1);
  // Index 1 is now the only gap, so it must be the one handed out.
  EXPECT_EQ(arrows->Show(Box(Vector3::zero())), 1);
  // A box destroyed without Hide (the pool cleared under it) leaves its arrow free.
  Object::Destroy(boxes[0]);
  // The frame lets the destruction take effect before Show looks for a free arrow.
  h.Frames(1);
  EXPECT_EQ(arrows->Show(Box(Vector3::zero())), 0);
}

TEST_F(ArrowsTest, AnArrowShowsOnlyWhileItsBoxIsOffScreenAndPointsAtIt) {
  ArrowManager* arrows = ArrowManager::instance;
  GameObject* box = Box(Vector3(2.0f, 0.0f, 3.0f));  // on screen
  const int i = arrows->Show(box);
  ASSERT_EQ(i, 0);
  BoxArrows& arrow = arrows->arros[0];
  h.Frames(1);
  EXPECT_FALSE(arrow.arrowImg->enabled());

  box->transform()->position(Vector3(0.0f, 0.0f, 40.0f));  // far up the screen
  h.Frames(1);
  EXPECT_TRUE(arrow.arrowImg->enabled());
  EXPECT_NEAR(arrow.arrow->eulerAngles().z, 0.0f, 0.5f) << "straight up";
  box->transform()->position(Vector3(40.0f, 0.0f, 0.0f));  // far to the right
  h.Frames(1);
  EXPECT_NEAR(arrow.arrow->eulerAngles().z, 270.0f, 0.5f) << "-90: to the right";

  arrows->Hide(i);
  h.Frames(1);
  EXPECT_FALSE(arrow.arrowImg->enabled());
}

// The result is not wrapped: the offset (-10, -10) lies at -135 degrees, and minus 90 gives -225.
// A transform's eulerAngles reads differently, which is why the test above expects 270 for -90.
TEST(BoxArrowAngle, IsTheDirectionMinusNinetyDegrees) {
  const struct {
    float x, y, angle;
  } cases[] = {{0, 10, 0},    {10, 0, -90},   {-10, 0, 90},
               {10, 10, -45}, {0, -10, -180}, {-10, -10, -225}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_NEAR(BoxArrows::Angle(100.0f, 200.0f, 100.0f + c.x, 200.0f + c.y), c.angle, 1e-3f);
  }
}

}  // namespace
}  // namespace swarm::test
