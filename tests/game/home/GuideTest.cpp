/*
 * Drives the tutorial overlay through its steps: the first level, the first two level-ups and the
 * two hero panel steps. A step is shown when its moment comes and its stored flag is unset, and
 * tapping the overlay's own part performs the action and ends the step. The tests preset flags in
 * the store before Boot to skip earlier steps, then check visible parts, stored flags and the sent
 * guide events. The last test calls ShowGuide directly to pin down its return values.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/home/GuideTool.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillMsg2.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kGuide = "Canvas/GuideTool";

// Adding up all five levels lets a test see that one free level was given without depending on
// which upgrade received it.
int UpgradeLevels() {
  return SetInfo::Skill_Power_Level() + SetInfo::Skill_Speed_Level() + SetInfo::Skill_Life_Level() +
         SetInfo::Skill_PickRange_Level() + SetInfo::Skill_Offline_Level();
}

// A new player's store: no tutorial step has been shown.
class Guide : public ServicesTest {
 protected:
  // Set in the constructor because the option has to be in place before a test calls Boot.
  Guide() { h.options().tutorialDone = false; }
  GuideTool& Tool() { return *GuideTool::_instance; }
  // A part that does not exist counts as not shown, the same as one that is inactive or under an
  // inactive parent.
  bool Shown(const std::string& part) {
    GameObject* go = h.Find(std::string(kGuide) + "/" + part);
    return go != nullptr && go->activeInHierarchy();
  }
  // Counts the guide events whose text matches exactly; each comparison adds 0 or 1.
  int Reports(const std::string& text) {
    int n = 0;
    for (const std::string& t : SentLog::Texts("guide_event")) n += t == text;
    return n;
  }
  RectTransform* At(const std::string& path) { return RectTransform::Of(h.Find(path)); }
  // The hero panel steps are offered when this object becomes active, so switching it off and on
  // brings that moment about without another boot.
  void ReopenHeroPanel() {
    GameObject* hero = h.Find("Canvas/HomePanel(Clone)/PlayerParam");
    hero->SetActive(false);
    hero->SetActive(true);
  }
};

TEST_F(Guide, AFreshPlayerIsLedIntoTheFirstLevelAndNothingElseTakesATap) {
  Boot();
  EXPECT_TRUE(Tool().show);
  EXPECT_TRUE(Shown("panel"));
  EXPECT_TRUE(Shown("joinLevel"));
  EXPECT_TRUE(Shown("hand"));
  EXPECT_EQ(PlayerPrefs::GetInt(GuideTool::kJoinLevelKey), 1) << "written when shown";
  EXPECT_EQ(Reports("guide_start"), 1);
  // The overlay stays on top of what opens meanwhile.
  UIManager::Instance().PushPanel(UIPanelType::ShopPanel);
  Run(0.1f);
  Transform* canvas = h.Find("Canvas")->transform();
  // The last sibling is drawn on top, so the overlay has to hold the last index even after the
  // shop panel was added to the canvas.
  EXPECT_EQ(h.Find(kGuide)->transform()->GetSiblingIndex(), canvas->childCount() - 1);
  UIManager::Instance().PopPanel();

  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  EXPECT_EQ(gm->mStatus, GameStatus::idle) << "the backdrop took the tap";
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/joinLevel"));
  EXPECT_FALSE(Tool().show);
  EXPECT_FALSE(Shown("panel"));
  // With the step over, the overlay drops to the first index, behind the panels it was covering.
  EXPECT_EQ(h.Find(kGuide)->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  EXPECT_EQ(gm->levelIndex, 0);
}

TEST_F(Guide, TheFirstLevelStepIsOnlyForLevel0WithItsFlagUnset) {
  // The flag is left unset, so the stored level alone has to keep the step away. The flag stays 0
  // because it is written when the step is shown.
  h.store().Put("Torvane_Game_Level", PrefValue::Int(1));
  Boot();
  EXPECT_FALSE(Tool().show);
  EXPECT_FALSE(Shown("panel"));
  EXPECT_EQ(PlayerPrefs::GetInt(GuideTool::kJoinLevelKey), 0);
}

TEST_F(Guide, TheFirstLevelUpsTeachTheFirstCardThenTakeAll) {
  // Marks the first-level step as done; otherwise its backdrop would be up over the home screen
  // when the run is to start.
  h.store().Put(GuideTool::kJoinLevelKey, PrefValue::Int(1));
  Boot();
  StartRun();
  const std::string panel = "Canvas/NewLevelUpPanel(Clone)";
  PlayerController* hero = PlayerController::instance;
  auto levelUp = [&] {
    // Adds just the missing experience: with 4 of 10 collected it would add 6, enough for one
    // level-up.
    gm->AddExp(gm->GetMaxExp() - gm->Experience);
    Run(1.0f);
    ASSERT_EQ(TopName(), "NewLevelUpPanel(Clone)");
  };
  levelUp();
  EXPECT_TRUE(Shown("choseSkill"));
  EXPECT_FALSE(h.Find(panel + "/button_All")->activeSelf()) << "the first card only";
  EXPECT_FALSE(h.Find(panel + "/button_ReLoad")->activeSelf());
  EXPECT_EQ(Reports("guide_skillupgrading_start"), 1);
  // The first card is noted before the tap, so the check afterwards does not depend on the panel
  // still holding it.
  const auto* first = static_cast<NewLevelUpPanel*>(UIManager::Instance().TopPanel())->msg2s[0];
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/choseSkill"));
  EXPECT_GE(hero->GetSkillLevel(first->SkillID), 1);
  Run(0.3f);
  PressScreen();

  levelUp();
  EXPECT_TRUE(Shown("allSkill"));
  // This is a copy of the list, so whatever the tap does to the panel's own cards cannot change
  // what is checked below.
  const auto offer = static_cast<NewLevelUpPanel*>(UIManager::Instance().TopPanel())->msg2s;
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/allSkill"));
  for (const SkillMsg2* s : offer) EXPECT_GE(hero->GetSkillLevel(s->SkillID), 1) << s->SkillID;
  Run(0.3f);
  PressScreen();

  // Both flags are stored by now, so the third level-up shows the plain panel with its take-all
  // button back.
  levelUp();
  EXPECT_FALSE(Tool().show) << "both lessons are over";
  EXPECT_TRUE(h.Find(panel + "/button_All")->activeSelf());
}

TEST_F(Guide, TheHeroPanelStepsGiveOneFreeLevelAndOnlyTheSecondReportsItsEnd) {
  h.store().Put(GuideTool::kJoinLevelKey, PrefValue::Int(1));
  Boot();
  ReopenHeroPanel();
  ASSERT_TRUE(Shown("levelUp"));
  EXPECT_TRUE(Shown("text_Level"));
  EXPECT_EQ(Reports("guide_characterattribute_start"), 1);
  // Taken before the first tap, so the single extra level is measured across both steps, 4 and 5.
  const int before = UpgradeLevels();
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/levelUp"));
  // Step 5 follows at once, on the first row of the opened list.
  EXPECT_TRUE(h.Find("Canvas/HomePanel(Clone)/skillPanel")->activeInHierarchy());
  ASSERT_TRUE(Shown("levelUpSkill"));
  EXPECT_EQ(Reports("guide_characterattribute_finish"), 0) << "step 4's end is not reported";
  ASSERT_TRUE(h.Tap(std::string(kGuide) + "/levelUpSkill/button"));
  Run(1.5f);
  EXPECT_EQ(UpgradeLevels(), before + 1);
  EXPECT_EQ(Reports("guide_characterattribute_finish"), 1);

  // Steps 6 and 7 complete at once with their own callbacks: step 5's free level does not come
  // again, and a stray completion afterwards calls nothing.
  int own = 0;
  // The callback has already run when ShowGuide returns, hence the check for 1 with no frame in
  // between.
  EXPECT_TRUE(Tool().ShowGuide(6, nullptr, [&own] { ++own; }));
  EXPECT_EQ(own, 1);
  Tool().GuidleCallBack();
  Run(1.5f);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(UpgradeLevels(), before + 1);
  // Once shown, neither hero panel step comes back.
  UIManager::Instance().PopPanel();
  ReopenHeroPanel();
  EXPECT_FALSE(Tool().show);
}

TEST_F(Guide, OneStepAtATimeAndTheOddIndices) {
  h.store().Put(GuideTool::kJoinLevelKey, PrefValue::Int(1));
  Boot();
  RectTransform* target = At("Canvas/HomePanel(Clone)/button_Start");
  int called = 0;
  auto count = [&called] { ++called; };
  // Here the steps are called by number with a counting callback: 4 puts up levelUp, and 1 would
  // put up choseSkill.
  ASSERT_TRUE(Tool().ShowGuide(4, target, count));
  EXPECT_FALSE(Tool().ShowGuide(1, target, count)) << "a step is up";
  EXPECT_TRUE(Shown("levelUp"));
  EXPECT_FALSE(Shown("choseSkill"));
  // A refused step must not be marked as shown, or the player would never get to see it later.
  EXPECT_EQ(PlayerPrefs::GetInt(GuideTool::kChoseSkillKey), 0);
  Tool().GuidleCallBack();
  EXPECT_EQ(called, 1);

  EXPECT_FALSE(Tool().ShowGuide(3, target, count)) << "the dropped-skill step never shows";
  EXPECT_FALSE(Tool().ShowGuide(4, target, count)) << "done";
  // An unknown step shows nothing and answers true.
  EXPECT_TRUE(Tool().ShowGuide(9, target, count));
  EXPECT_FALSE(Tool().show);
  EXPECT_FALSE(Shown("panel"));
  // Still 1 from step 4: neither the refused steps nor the unknown one ran the callback, whereas
  // step 6 runs its own at once.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(GuideTool::ShowHelp());
}

}  // namespace
}  // namespace swarm::test
