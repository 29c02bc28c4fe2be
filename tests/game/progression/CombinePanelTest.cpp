#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/GamePanel.h"
#include "game/progression/CombinePanel.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "tests/game/progression/BattleFixture.h"

namespace swarm::test {
namespace {

const std::string kCombine = std::string(kBattle) + "/CombinePanel";

std::string Icon(int id) {
  return "Skill/" + SkillMessage::GetMagicBuyID(id)->IconName();
}

float ScaleOf(const Image* image) {
  return image->transform()->localScale().x;
}

Vector3 At(const Image* image) {
  return image->transform()->localPosition();
}

class CombineTest : public BattleTest {
 protected:
  CombinePanel* Panel() const { return GamePanel::combinePanel.get(); }

  bool HintShown() const {
    auto* battle =
        dynamic_cast<GamePanel*>(UIManager::Instance().panelDict[UIPanelType::GamePanel].get());
    const GameObject* hint = battle->go.get();
    return hint != nullptr && hint->activeInHierarchy();
  }

  // 116 needs 104 and 105 at level 3: with 104 at 3 and 105 at 2, taking 105 on the level-up
  // panel completes it and closing the panel starts the animation.
  void TakeRecipeCard() {
    SkillManager* catalogue = SkillManager::_instance;
    for (int i = 0; i < 3; ++i) hero->AddMagic(catalogue->GetSkillByID(104));
    for (int i = 0; i < 2; ++i) hero->AddMagic(catalogue->GetSkillByID(105));
    LevelUp(1);
    NewLevelUpPanel* panel = LevelUpPanel();
    ASSERT_NE(panel, nullptr);
    panel->msg2s[0] = catalogue->GetSkillByID(105);
    ASSERT_TRUE(h.Tap(std::string(kLevelUp) + "/skillPanel/items_0"));
    ASSERT_EQ(TopName(), "GamePanel(Clone)");
  }

  // Long enough for `count` results: each takes about 2.1 s of real time.
  void WaitForResults(int count) { h.Seconds(2.5f * static_cast<float>(count) + 0.5f); }
};

TEST_F(CombineTest, ARecipeCardAnimatesWhenTheLevelUpClosesAndHoldsPlayUntilTheNextTap) {
  ASSERT_NO_FATAL_FAILURE(TakeRecipeCard());
  CombinePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_TRUE(panel->animing);
  EXPECT_TRUE(h.Logged("合成技能数量1"));
  EXPECT_TRUE(SkillManager::_instance->tempList.empty());
  EXPECT_EQ(panel->term_0->sprite(), Icon(104));
  EXPECT_EQ(panel->term_1->sprite(), Icon(105));
  EXPECT_EQ(panel->Combine[0]->sprite(), Icon(116));

  // Mid-animation the hint stays hidden and a press does not resume play.
  h.Seconds(0.5f);
  EXPECT_FALSE(HintShown());
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(panel->gameObject()->activeSelf());

  // It runs on real time while the game is frozen: the result ends whole, raised above the
  // middle, and the ingredients are gone.
  WaitForResults(1);
  EXPECT_FALSE(panel->animing);
  EXPECT_FLOAT_EQ(ScaleOf(panel->Combine[0]), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(panel->term_0), 0.0f);
  EXPECT_FLOAT_EQ(ScaleOf(panel->term_1), 0.0f);
  EXPECT_EQ(At(panel->Combine[0]), panel->center + Vector3(0.0f, CombinePanel::kRise, 0.0f));
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);

  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CombineTest, TheCloseButtonEndsTheWaitAndTheNextTapResumes) {
  ASSERT_NO_FATAL_FAILURE(TakeRecipeCard());
  CombinePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  h.Seconds(0.3f);
  ASSERT_TRUE(panel->animing);
  ASSERT_TRUE(h.Tap(kCombine + "/button"));
  EXPECT_FALSE(panel->animing);
  // The close tap itself resumes nothing.
  h.Frames(2);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(HintShown());
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CombineTest, EveryResultOfARunGetsItsOwnSlotAndNoneOverlap) {
  CombinePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  const struct {
    std::vector<int> ids;
    std::vector<Vector3> offsets;  // final place of each result, from the raised middle
  } cases[] = {
      // Largest first, so each later run also shows that an earlier run's extra slots are
      // put away.
      {{116, 117, 118, 119, 120},
       {{-240, 0, 0}, {-80, 0, 0}, {80, 0, 0}, {240, 0, 0}, {0, 160, 0}}},
      {{116, 117, 118}, {{-160, 0, 0}, {0, 0, 0}, {160, 0, 0}}},
      {{118, 121}, {{-80, 0, 0}, {80, 0, 0}}},
      {{119}, {{0, 0, 0}}},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.ids.size());
    SCOPED_TRACE(std::to_string(n) + " results");
    SkillManager::_instance->tempList = c.ids;
    GamePanel::ShowAnim();
    WaitForResults(n);
    ASSERT_FALSE(panel->animing);
    ASSERT_GE(static_cast<int>(panel->Combine.size()), n);
    const Vector3 raised = panel->center + Vector3(0.0f, CombinePanel::kRise, 0.0f);
    for (int k = 0; k < n; ++k) {
      const Image* slot = panel->Combine[static_cast<std::size_t>(k)];
      EXPECT_EQ(slot->gameObject()->name(), "Combine_" + std::to_string(k));
      EXPECT_TRUE(slot->gameObject()->activeInHierarchy());
      EXPECT_FLOAT_EQ(ScaleOf(slot), 1.0f) << k;
      EXPECT_EQ(slot->sprite(), Icon(c.ids[static_cast<std::size_t>(k)])) << k;
      EXPECT_EQ(At(slot), raised + c.offsets[static_cast<std::size_t>(k)]) << k;
    }
    for (std::size_t k = static_cast<std::size_t>(n); k < panel->Combine.size(); ++k)
      EXPECT_FLOAT_EQ(ScaleOf(panel->Combine[k]), 0.0f) << "left over slot " << k;
    // On screen, no two results touch.
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b) {
        Vector3 ca[4], cb[4];
        RectTransform::Of(panel->Combine[static_cast<std::size_t>(a)]->gameObject())
            ->GetWorldCorners(ca);
        RectTransform::Of(panel->Combine[static_cast<std::size_t>(b)]->gameObject())
            ->GetWorldCorners(cb);
        const bool apart =
            ca[2].x <= cb[0].x || cb[2].x <= ca[0].x || ca[2].y <= cb[0].y || cb[2].y <= ca[0].y;
        EXPECT_TRUE(apart) << a << " and " << b;
      }
  }
}

TEST_F(CombineTest, AResultQueuedWhileItRunsJoinsTheRunningAnimation) {
  CombinePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  SkillManager::_instance->tempList = {116};
  GamePanel::ShowAnim();
  h.Seconds(1.2f);  // the first result is merging
  ASSERT_TRUE(panel->animing);
  const Vector3 term0 = At(panel->term_0);
  SkillManager::_instance->tempList.push_back(121);
  GamePanel::ShowAnim();
  // The running animation goes on undisturbed...
  EXPECT_EQ(At(panel->term_0), term0);
  EXPECT_GT(ScaleOf(panel->term_0), 0.0f);
  WaitForResults(2);
  // ...and shows the late result as the second of its run.
  EXPECT_FALSE(panel->animing);
  EXPECT_TRUE(SkillManager::_instance->tempList.empty());
  const Vector3 raised = panel->center + Vector3(0.0f, CombinePanel::kRise, 0.0f);
  EXPECT_EQ(panel->Combine[0]->sprite(), Icon(116));
  EXPECT_EQ(panel->Combine[1]->sprite(), Icon(121));
  EXPECT_EQ(At(panel->Combine[0]), raised + Vector3(-80.0f, 0.0f, 0.0f));
  EXPECT_EQ(At(panel->Combine[1]), raised + Vector3(80.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace swarm::test
