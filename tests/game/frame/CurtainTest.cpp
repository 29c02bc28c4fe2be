/*
 * Drives GameManager::NextGroup through simulated time and checks the curtain it draws between two
 * groups of a run. The steps are a 2 s wait, a countdown from 5 to 1, a fade to white, a clean-up
 * behind the white, a fade back and then the caller's callback. The fixture starts a run first,
 * since the mask, the label, the hero and the map are all read directly. Two further tests hold
 * the wait back with the hero's skilling flag and cut the sequence short by going home.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/MapManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

class CurtainTest : public RunTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NE(gm->mask, nullptr);
    ASSERT_NE(gm->timeLabel, nullptr);
    ASSERT_NE(PlayerController::instance, nullptr);
    ASSERT_NE(MapManager::instance, nullptr);
  }
  float Alpha() const { return gm->mask->color().a; }
  std::string Label() const { return gm->timeLabel->text(); }
  bool Shown() const { return gm->mask->gameObject()->activeInHierarchy(); }
};

TEST_F(CurtainTest, CountsDownFadesOutAndBackThenStartsTheNextGroup) {
  const Prefab coin{"Coin", [](GameObject*) {}};
  GameObject* dropped =
      ObjectPool::Instance()->CreateObject("Coin", coin, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(dropped, nullptr);
  // The handle turns null when the coin is destroyed, whereas the raw pointer could not tell.
  Handle<GameObject> coinCopy(dropped);
  Transform* hero = PlayerController::instance->transform();
  // Away from the origin, so that a tile position left at zero cannot pass the checks further
  // down.
  hero->position(Vector3(37.0f, 0.0f, 12.0f));
  int called = 0;
  bool shownWhenCalled = false;
  gm->NextGroup([&] {
    ++called;
    shownWhenCalled = Shown();
  });
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(Label(), "");
  // Last among its siblings, the mask is drawn over the rest of its parent's children.
  EXPECT_EQ(gm->mask->transform()->GetSiblingIndex(),
            gm->mask->transform()->parent()->childCount() - 1);

  // Sample times are kept off the step boundaries: 1.9 s here, then 2.5 s for "5", 3.5 s for "4"
  // and so on to 6.5 s for "1", with the loop ending at 6.9 s.
  h.Seconds(1.9f);
  EXPECT_EQ(Label(), "");  // the 2 s after the skill check
  const char* const counts[] = {"5", "4", "3", "2", "1"};
  for (const char* count : counts) {
    h.Seconds(0.6f);
    EXPECT_EQ(Label(), count);
    h.Seconds(0.4f);
  }
  // At 7.4 s the curtain is half drawn: the joystick is already off, but the coin must survive
  // until the screen is fully white.
  h.Seconds(0.5f);
  EXPECT_EQ(Label(), "");
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  ASSERT_NE(Joystick::instance, nullptr);
  EXPECT_FALSE(Joystick::instance->isActived);
  EXPECT_TRUE(coinCopy.get() != nullptr);

  h.Seconds(0.7f);  // white: the coins are gone and the hero stands on the current tile
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(coinCopy.get(), nullptr);
  EXPECT_EQ(ObjectPool::Instance()->cache.count("Coin"), 0u);
  // The ground has followed the hero out there; the current tile is where the ground is now.
  const Vector3 tile = MapManager::instance->curry->transform()->position();
  EXPECT_NE(tile, Vector3::zero());
  EXPECT_FLOAT_EQ(hero->position().x, tile.x);
  EXPECT_FLOAT_EQ(hero->position().z, tile.z);
  EXPECT_EQ(called, 0);

  h.Seconds(1.5f);  // fading back
  EXPECT_EQ(called, 0);
  EXPECT_LT(Alpha(), 1.0f);
  // 10.2 s in total. The callback runs once, while the mask is still showing, and the joystick
  // works again afterwards.
  h.Seconds(0.6f);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(shownWhenCalled);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Joystick::instance->isActived);
}

TEST_F(CurtainTest, WaitsForTheUltimateSkillToEnd) {
  PlayerController::instance->skilling = true;
  gm->NextGroup([] {});
  h.Seconds(6.0f);
  EXPECT_EQ(Label(), "");
  PlayerController::instance->skilling = false;
  // The 2 s wait counts from the end of the skill, so the 6 s already spent do not shorten it.
  h.Seconds(1.9f);
  EXPECT_EQ(Label(), "");
  h.Seconds(0.3f);
  EXPECT_EQ(Label(), "5");
}

TEST_F(CurtainTest, GoingHomeStopsIt) {
  int called = 0;
  gm->NextGroup([&called] { ++called; });
  h.Seconds(2.5f);
  ASSERT_EQ(Label(), "5");
  gm->ToHome();
  EXPECT_FALSE(Shown());  // a curtain cut short must not cover the home screen
  // Longer than what was left of the sequence, so a curtain still running would have reached its
  // callback.
  h.Seconds(10.0f);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace swarm::test
