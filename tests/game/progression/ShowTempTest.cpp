/*
 * Runs the skill showcases in the booted scene. Show takes either a Skilltype, which spawns
 * effects, or a catalogue id, which lends the hero that skill for a short time. An active UIMask
 * marks a running showcase and makes further calls to Show do nothing, so the tests step the clock
 * past its end before asking for another. Results are read from the scene roots, the hero's
 * TempReleasers, the camera and the ground material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/progression/ShowTemp.h"
#include "game/progression/SkillButton.h"
#include "game/progression/SkillMsgUI.h"
#include "game/scene/PanelWidgets.h"
#include "game/skills/PlayerParam.h"
#include "game/skills/SkillFX.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "tests/support/harness.h"

namespace swarm::test {
namespace {

// The real scene on the home screen, where the showcases are asked for.
class ShowTempTest : public ::testing::Test {
 protected:
  // The instance pointers are read only after the scene has booted. A failed assertion here makes
  // GoogleTest skip the test body, so the tests can use show and hero without checking them again.
  void SetUp() override {
    h.Boot();
    show = ShowTemp::instance;
    hero = PlayerController::instance;
    ASSERT_NE(show, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(show->UIMask.get());
  }

  // Looks only at scene roots, where the effect clones are found, and leaves out objects marked
  // destroyed but still listed.
  std::vector<GameObject*> Roots(const std::string& name) {
    std::vector<GameObject*> out;
    for (Transform* t : h.scene().roots())
      if (t->gameObject()->name() == name && !t->gameObject()->destroyed())
        out.push_back(t->gameObject());
    return out;
  }
  bool MaskUp() const { return show->UIMask.get()->activeSelf(); }
  SkillReleaser* Trial(int id) const {
    for (SkillReleaser* r : hero->TempReleasers)
      if (r && r->skilldata2 && r->skilldata2->SkillID == id) return r;
    return nullptr;
  }

  Harness h;
  ShowTemp* show = nullptr;
  PlayerController* hero = nullptr;
};

TEST_F(ShowTempTest, TheIceShowcaseBuildsThreeFansOfFiveSpikes) {
  const float yaw = 25.0f;
  // Turning the hero makes the test fail if the fans were laid out along the world axes instead of
  // the hero's heading.
  hero->transform()->rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
  const Vector3 centre = hero->transform()->position();
  show->size = 3;
  show->Show(Skilltype::Ice_Damage);
  EXPECT_TRUE(MaskUp());
  EXPECT_EQ(Roots("Ice_Spike(Clone)").size(), 3u);  // the first spike of every fan at once
  h.Seconds(0.06f);
  EXPECT_EQ(Roots("Ice_Spike(Clone)").size(), 6u);  // the next ones 0.05 s later
  // 0.31 s have passed after this step, more than the 0.20 s at which the fifth spike of each fan
  // appears: 3 fans of 5 make 15.
  h.Seconds(0.25f);
  const std::vector<GameObject*> spikes = Roots("Ice_Spike(Clone)");
  ASSERT_EQ(spikes.size(), 15u);
  std::set<std::pair<int, int>> seen;  // (fan heading, distance)
  const int player = LayerMask::NameToLayer("Player");
  for (GameObject* spike : spikes) {
    const Vector3 p = spike->transform()->position();
    const Vector3 flat(p.x - centre.x, 0.0f, p.z - centre.z);
    EXPECT_FLOAT_EQ(p.y, -0.5f);
    EXPECT_EQ(spike->layer(), player);
    // atan2 takes x first because headings are measured from +z towards +x. DeltaAngle subtracts
    // the yaw and wraps the result: a spike at world heading -5 reads as -30 for a hero facing 25.
    const float heading = Mathf::DeltaAngle(yaw, std::atan2(flat.x, flat.z) * Mathf::Rad2Deg);
    seen.insert(
        {static_cast<int>(std::lround(heading)), static_cast<int>(std::lround(flat.magnitude()))});
    // Rounding into the set could hide a small offset, so the distance is also checked to be whole
    // within 0.001.
    EXPECT_NEAR(flat.magnitude(), std::round(flat.magnitude()), 1e-3f);
  }
  std::set<std::pair<int, int>> expected;
  for (int fan : {-30, 0, 30})
    for (int d = 1; d <= 5; ++d) expected.insert({fan, d});
  EXPECT_EQ(seen, expected);
  h.Seconds(5.0f);  // each goes 5 s after it came
  EXPECT_TRUE(Roots("Ice_Spike(Clone)").empty());
  EXPECT_FALSE(MaskUp());
}

// The home screen's hero picture steps back to take in the effects, and returns after.
TEST_F(ShowTempTest, TheHeroPictureFramesTheShowcase) {
  Camera* eye = show->view.get();
  ASSERT_NE(eye, nullptr);
  Transform* t = eye->transform();
  const Vector3 own = t->localPosition();
  const float fov = eye->fieldOfView();
  // Were both positions equal, the checks below would pass without the camera having moved.
  ASSERT_NE(own, show->viewPosition);
  show->Show(Skilltype::Poison_Damage);
  EXPECT_EQ(t->localPosition(), show->viewPosition);
  EXPECT_FLOAT_EQ(eye->fieldOfView(), show->viewFieldOfView);
  // Were this call to store the current framing as the one to go back to, the camera would end at
  // viewPosition.
  show->Show(118);  // ignored, the framing with it
  h.Seconds(2.6f);
  EXPECT_EQ(t->localPosition(), own);
  EXPECT_FLOAT_EQ(eye->fieldOfView(), fov);
  // The rank-up flash ends by hiding the mask; the picture keeps its own framing.
  show->ShowLevelUp();
  h.Seconds(2.1f);
  EXPECT_EQ(t->localPosition(), own);
}

TEST_F(ShowTempTest, ASecondShowcaseWhileTheMaskIsUpIsIgnored) {
  show->Show(Skilltype::Fire_Damage);
  ASSERT_EQ(Roots("Fire_RockExplosion(Clone)").size(), 3u);
  show->Show(Skilltype::Fire_Damage);
  show->Show(118);
  EXPECT_EQ(Roots("Fire_RockExplosion(Clone)").size(), 3u);
  EXPECT_EQ(Trial(118), nullptr);
  // 2.4 s is just short of the 2.5 s showcase and the next step passes it, so the mask has to drop
  // between 2.4 and 2.6 s.
  h.Seconds(2.4f);
  EXPECT_TRUE(MaskUp());
  h.Seconds(0.2f);  // 1.5 s to the showcase colour and 1 s back
  EXPECT_FALSE(MaskUp());
  show->Show(118);
  EXPECT_NE(Trial(118), nullptr);
}

TEST_F(ShowTempTest, AShowcaseOfACatalogueSkillLendsItForTwoSeconds) {
  show->Show(118);
  SkillReleaser* trial = Trial(118);
  ASSERT_NE(trial, nullptr);
  EXPECT_FLOAT_EQ(trial->tryUsTimer, 2.0f);
  EXPECT_TRUE(hero->skill_118_temp);
  h.Seconds(2.1f);
  EXPECT_EQ(Trial(118), nullptr);
  EXPECT_FALSE(hero->skill_118_temp);
}

TEST_F(ShowTempTest, ASkillLentAlreadyGetsTwoSecondsMoreWithTheNotice) {
  // In a run, where the notice strip is.
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.5f);
  SkillManager::_instance->AddTempSkill(118, 60.0f);
  SkillReleaser* trial = Trial(118);
  trial = Trial(118);
  ASSERT_NE(trial, nullptr);
  SkillMsgUI* strip = SkillMsgUI::instance;
  ASSERT_NE(strip, nullptr);
  // Emptied so that the notice found at the end can only have come after this point.
  strip->msgs.clear();
  show->Show(118);
  // The same releaser has to stay in place: its loan is extended from 60 to 62 s, not replaced by
  // a second one.
  EXPECT_EQ(Trial(118), trial);
  EXPECT_FLOAT_EQ(trial->tryUsTimer, 62.0f);
  ASSERT_FALSE(strip->msgs.empty());
  EXPECT_EQ(strip->msgs.back(), NewLevelUpPanel::GetSkillMsg(118) + " +2s");
}

TEST_F(ShowTempTest, OnlyInterfaceTweensStop) {
  GameObject* canvas = h.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  GameObject* badge = PanelWidgets::Element(canvas->transform(), "badge", Vector2(0.5f, 0.5f),
                                            Vector2(40.0f, 40.0f), Vector2::zero());
  Tween ui = DOFade(badge->AddComponent<Image>(), 0.0f, 5.0f);
  Tween uiScale = DOScale(badge->transform(), 2.0f, 5.0f);
  GameObject* crate = GameObject::Create("crate");
  Tween world = DOScale(crate->transform(), 3.0f, 5.0f);
  // Scale tweens run on both objects, so what decides is the target: badge hangs under the Canvas,
  // crate is a scene root. All three would last 5 s, so an inactive one was stopped and did not
  // finish.
  show->Show(Skilltype::Poison_Damage);
  EXPECT_FALSE(ui.IsActive());
  EXPECT_FALSE(uiScale.IsActive());
  EXPECT_TRUE(world.IsActive());
  // The showcase's own blend of the ground is no interface tween either.
  h.Seconds(1.5f);
  ASSERT_NE(show->material, nullptr);
  EXPECT_EQ(show->material->color(), show->show);
  h.Seconds(1.1f);
  EXPECT_EQ(show->material->color(), show->def);
}

TEST_F(ShowTempTest, TheRankUpFlashAndTheSpecialSkillButtonShowcase) {
  GameObject* panel = GameObject::Create("heroPanel");
  auto* param = panel->AddComponent<PlayerParam>();
  const int rank = SetInfo::HeroLevel();
  param->AddLevel();
  EXPECT_EQ(SetInfo::HeroLevel(), rank + 1);
  ASSERT_NE(hero->level, nullptr);
  EXPECT_TRUE(hero->level->isPlaying());
  EXPECT_FALSE(MaskUp());  // the flash neither checks nor raises the mask
  h.Seconds(2.1f);

  GameObject* holder = GameObject::Create("skillButton");
  auto* button = holder->AddComponent<SkillButton>();
  button->test = true;
  button->ReleaseSkill();
  EXPECT_TRUE(MaskUp());
  ASSERT_NE(hero->skillFX, nullptr);
  EXPECT_TRUE(hero->skillFX->animing);
  // The mask is sampled on either side of 6 s: still up at 5.9, down at 6.1.
  h.Seconds(5.9f);
  EXPECT_TRUE(MaskUp());
  h.Seconds(0.2f);  // 3 s there, 3 s back
  EXPECT_FALSE(MaskUp());
}

TEST(ShowTempSphere, PointsLieOnTheGroundBetweenTheInnerRadiusAndTwoMore) {
  for (int i = 0; i < 500; ++i) {
    // The inner radius of 1 gives distances from 1 to 3, and the 9 does not widen that ring. The
    // points are random, hence the many draws, and 1e-4 allows for float rounding.
    const Vector3 p = ShowTemp::CreateSphere(9.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_GE(p.magnitude(), 1.0f - 1e-4f);
    EXPECT_LE(p.magnitude(), 3.0f + 1e-4f);
  }
}

}  // namespace
}  // namespace swarm::test
