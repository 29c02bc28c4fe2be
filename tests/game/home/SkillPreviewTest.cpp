/*
 * Drives the home scene's skill preview and checks which skill the demo plays, how many volleys
 * and hits it counts, and what is hidden again once it ends. SetUp boots the scene and then takes
 * the player singleton and its demo; a fatal failure there keeps the test body from running on a
 * null pointer. One test goes in by taps through the menu and the skills page, while two call
 * PlayVideo directly with a clip index.
 */
#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/home/SkillDemoPlayer.h"
#include "game/home/SkillVideoPlayer.h"
#include "game/scene/BuildHome.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

class SkillPreview : public HomeTest {
 protected:
  void SetUp() override {
    Boot();
    player = SkillVideoPlayer::_instance;
    ASSERT_NE(player, nullptr);
    demo = player->player;
    ASSERT_NE(demo, nullptr);
  }
  // The hero's skills page, from the menu bar.
  void OpenSkills() {
    ASSERT_TRUE(h.Tap("MenuCanvas/UIMenu/item_3"));
    h.Seconds(0.3f);
    ASSERT_EQ(TopPanel(), "SkillPanel");
  }
  void Touch() {
    // The press and the release each get a frame, so input that is polled once per frame can see
    // both.
    h.PointerDown(100.0f, 100.0f);
    h.Frames(1);
    h.PointerUp(100.0f, 100.0f);
    h.Frames(1);
  }
  SkillVideoPlayer* player = nullptr;
  SkillDemoPlayer* demo = nullptr;
};

TEST_F(SkillPreview, AnEntryPlaysALiveDemoOfItsSkillUntilTheNextTouch) {
  EXPECT_FALSE(player->gameObject()->activeSelf());
  EXPECT_FALSE(demo->view->enabled());
  OpenSkills();
  ASSERT_TRUE(h.Tap("Canvas/SkillPanel(Clone)/combine_2"));
  ASSERT_TRUE(player->gameObject()->activeSelf());
  EXPECT_TRUE(demo->isPlaying());
  EXPECT_EQ(demo->clip().skill, 118);
  EXPECT_EQ(player->clipName->text(), "Bouncing Flames");
  EXPECT_TRUE(demo->view->enabled());
  EXPECT_EQ(demo->view->targetTexture(), BuildHome::kDemoTexture);
  // Both counts below are lower bounds, so the fire rate may change somewhat without breaking the
  // test.
  h.Seconds(2.5f);
  EXPECT_GE(demo->volleys(), 2);
  EXPECT_GE(demo->hits(), 1);
  Touch();
  EXPECT_FALSE(player->gameObject()->activeSelf());
  EXPECT_FALSE(demo->isPlaying());
  EXPECT_FALSE(demo->view->enabled());
  // Shots still in the air must go with the preview, not wait for the next one.
  EXPECT_EQ(demo->ProjectilesInFlight(), 0);
  EXPECT_EQ(TopPanel(), "SkillPanel");
}

TEST_F(SkillPreview, AStrikeSkillLandsOnTheDummiesAndThePlayGoesOnOverAPausedRun) {
  // A zero time scale stands in for the paused run, so the demo has to advance on time that is not
  // scaled.
  Time::timeScale(0.0f);
  player->PlayVideo(0);  // 116, the thunderbolt: it does not fly
  EXPECT_EQ(demo->clip().skill, 116);
  h.Seconds(1.0f);
  EXPECT_GE(demo->volleys(), 1);
  EXPECT_GE(demo->hits(), 3);  // one bolt on each dummy
  Time::timeScale(1.0f);
}

TEST_F(SkillPreview, ClipIndexesWrapAndNoClipsMeansNoPreview) {
  const int n = static_cast<int>(player->skillClips.size());
  ASSERT_EQ(n, 6);
  // Clip 0 is skill 116 and clip 5 is 121. Index -1 wraps to 5, and n + 1 = 7 wraps to 1, which is
  // skill 117.
  player->PlayVideo(-1);
  EXPECT_EQ(demo->clip().skill, 121);
  player->PlayVideo(n + 1);
  EXPECT_EQ(demo->clip().skill, 117);
  player->Close();
  // An index cannot be wrapped over zero clips, so PlayVideo has to give up before it opens
  // anything.
  player->skillClips.clear();
  player->PlayVideo(2);
  EXPECT_FALSE(player->gameObject()->activeSelf());
  EXPECT_FALSE(demo->isPlaying());
}

TEST_F(SkillPreview, TheDemoArenaIsSeenOnlyByItsOwnCameraAndHoldsNothingTheRunFinds) {
  const int layer = LayerMask::NameToLayer("SkillDemo");
  ASSERT_EQ(layer, BuildHome::kDemoLayer);
  EXPECT_FALSE(Camera::main()->cullingMask().Contains(layer));
  // The whole mask is compared, not one bit, so any further layer added to the demo camera fails
  // here.
  EXPECT_EQ(demo->view->cullingMask().value, 1u << layer);
  for (Transform* t : demo->transform()->GetComponentsInChildren<Transform>(true)) {
    EXPECT_EQ(t->gameObject()->layer(), layer) << t->gameObject()->name();
    EXPECT_FALSE(t->gameObject()->CompareTag("Enemy"));
    EXPECT_EQ(t->GetComponent<Collider>(), nullptr);
  }
}

}  // namespace
}  // namespace swarm::test
