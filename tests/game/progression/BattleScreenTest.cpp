/*
 * Checks what surrounds a running battle: pausing and resuming, the strip of notices, the button
 * that charges the special skill, and the reading of the scene values file. The tests built on
 * BattleTest start with a run in play, the battle panel on top and a time scale of 1. Opening the
 * pause panel or the help page sets the scale to 0; closing it only brings up the hint, and a
 * press on the arena is needed before game time moves. Harness seconds pass even while game time
 * stands still, which separates what freezes from what runs on real time.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/GamePanel.h"
#include "game/devtools/TestManager.h"
#include "game/progression/SkillButton.h"
#include "game/progression/SkillMsgUI.h"
#include "game/scene/PanelTemplates.h"
#include "game/skills/SkillFX.h"
#include "tests/game/progression/BattleFixture.h"

#include <filesystem>
#include <fstream>

namespace swarm::test {
namespace {

// The battle panel must already have been opened: callers use the result without checking it for
// null.
GamePanel* Battle() {
  return dynamic_cast<GamePanel*>(UIManager::Instance().panelDict[UIPanelType::GamePanel].get());
}

bool HintShown() {
  // The hint counts as shown only if its parents are active too; a missing hint counts as hidden.
  const GameObject* hint = Battle()->go.get();
  return hint != nullptr && hint->activeInHierarchy();
}

using PauseTest = BattleTest;

TEST_F(PauseTest, APanelOverTheBattleFreezesItUntilAPressAfterItCloses) {
  h.Seconds(0.5f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(HintShown());
  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/button_Push"));
  EXPECT_EQ(TopName(), "PausePanel(Clone)");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(HintShown());
  const float frozenAt = Time::time();
  // A full second of frames passes, yet Time::time() must be exactly the same: the freeze stops
  // game time, not the frame loop.
  h.Seconds(1.0f);
  EXPECT_EQ(Time::time(), frozenAt);

  // Closing the panel does not resume by itself. The hint appears while the scale is still 0, and
  // the press then hides it and sets the scale to 1.
  UIManager::Instance().PopPanel();
  h.Frames(2);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  PressScreen();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  h.Frames(3);
  EXPECT_GT(Time::time(), frozenAt);
}

TEST_F(PauseTest, TheHelpPageHoldsPlayUntilClosedAndPressed) {
  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/button_Help"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  PressScreen();  // presses while the page is up do not resume
  EXPECT_EQ(Time::timeScale(), 0.0f);
  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/help_Panel/button_Help_Close"));
  h.Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(HintShown());
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, GoingToTheBackgroundPausesOnlyAnUncoveredBattle) {
  h.scene().ApplicationPause(true);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Battle()->backing);
  h.scene().ApplicationPause(false);
  h.Frames(1);
  EXPECT_TRUE(HintShown());
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // With the pause panel open nothing changes, and coming back leaves it in charge.
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::PausePanel));
  h.scene().ApplicationPause(true);
  // The flag was true after the first switch to the background. False here shows that coming back
  // cleared it and that a covered battle does not set it again.
  EXPECT_FALSE(Battle()->backing);
  h.scene().ApplicationPause(false);
  h.Frames(1);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(TopName(), "PausePanel(Clone)");
}

TEST_F(PauseTest, ThePauseButtonIsIgnoredWhileTheHeroIsDead) {
  hero->isdie = true;
  // Calls the click handler directly, so the refusal has to come from the handler's own check of
  // isdie.
  Battle()->OnPushClicked();
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  hero->isdie = false;
}

using SkillMsgTest = BattleTest;

TEST_F(SkillMsgTest, TwoIconNoticesInOneFrameShowOneAfterTheOtherForASecondEach) {
  SkillMsgUI* strip = SkillMsgUI::instance;
  ASSERT_NE(strip, nullptr);
  h.Seconds(0.5f);  // notices of the run start are done
  strip->ShowSkillIcon(101, "a");
  strip->ShowSkillIcon(200, "b");
  // The log carries the sprite index, not the skill id: 101 gives 1 and 200 gives 22.
  EXPECT_TRUE(h.Logged("技能信息==》1"));
  EXPECT_TRUE(h.Logged("技能信息==》22"));
  // The checks fall 0.25, 0.95, 1.25 and 2.45 s after the notices were queued. With a second for
  // each, the first two see "a", the third sees "b", and by the last the strip is empty and back
  // at rest.
  h.Seconds(0.25f);
  EXPECT_EQ(strip->icon_text->text(), "a");
  EXPECT_EQ(strip->icons->sprite(), strip->sprites[1]);
  EXPECT_GT(strip->icons_trans->localPosition().y, 0.0f);
  h.Seconds(0.7f);
  EXPECT_EQ(strip->icon_text->text(), "a");  // still the first, near its top
  EXPECT_GT(strip->icons_trans->localPosition().y, 100.0f);
  h.Seconds(0.3f);
  EXPECT_EQ(strip->icon_text->text(), "b");  // the second followed at once
  EXPECT_EQ(strip->icons->sprite(), "Skill/Coin");
  h.Seconds(1.2f);
  EXPECT_TRUE(strip->msgInt.empty());
  EXPECT_EQ(strip->icons_trans->localPosition().y, 0.0f);
  EXPECT_EQ(strip->icons->color(), strip->textB);
}

TEST_F(SkillMsgTest, NoticesWaitWhileTheGameIsPausedAndAreDroppedWithTheUiOff) {
  SkillMsgUI* strip = SkillMsgUI::instance;
  ASSERT_NE(strip, nullptr);
  h.Seconds(1.5f);
  strip->msgs.clear();
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::PausePanel));
  strip->ShowSkill("held");
  // Longer than the 0.4 s that is enough once play resumes, so the notice is held by the frozen
  // game time and not by a delay of its own.
  h.Seconds(1.0f);
  EXPECT_EQ(strip->msgs.size(), 1u);
  UIManager::Instance().PopPanel();
  PressScreen();
  h.Seconds(0.4f);
  EXPECT_TRUE(strip->msgs.empty());
  EXPECT_EQ(strip->item_text->text(), "held");

  // ShowUI is static and outlives this test, so it is set back to true at the end. While it is
  // off, notices are refused at once, not queued for later.
  TestManager::ShowUI = false;
  strip->ShowSkill("x");
  strip->ShowSkillIcon(101, "");
  EXPECT_TRUE(strip->msgs.empty());
  EXPECT_TRUE(strip->msgInt.empty());
  TestManager::ShowUI = true;
}

TEST(SkillMsgSpriteTest, SpriteIndexOfEachKindOfId) {
  const struct {
    int id;
    int index;
  } cases[] = {{100, 0}, {121, 21}, {122, 25}, {123, 26}, {200, 22}, {201, 23}, {202, 24}};
  for (const auto& c : cases) EXPECT_EQ(SkillMsgUI::SpriteIndex(c.id), c.index) << c.id;
}

TEST_F(SkillMsgTest, AnIdWithoutAnIconIsDroppedAndTheVideoNoticeRunsOnRealTime) {
  SkillMsgUI* strip = SkillMsgUI::instance;
  ASSERT_NE(strip, nullptr);
  // Both queues are emptied first, so notices left from the run's start cannot hide whether id 150
  // was dropped.
  strip->msgInt.clear();
  strip->iconMsgs.clear();
  strip->ShowSkillIcon(150, "");
  EXPECT_TRUE(strip->msgInt.empty());

  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::PausePanel));  // frozen game time
  Transform* notice = strip->videofail.get()->transform();
  EXPECT_EQ(notice->localScale().x, 0.0f);
  strip->VideoFail();
  strip->VideoFail();  // ignored while showing
  h.Seconds(0.3f);
  EXPECT_TRUE(strip->videoIng);
  EXPECT_FLOAT_EQ(notice->localScale().x, 1.0f);
  // The pause panel is still open, so the notice can only have closed on real time: 1.1 s after
  // the call it is back at scale 0.
  h.Seconds(0.8f);
  EXPECT_FALSE(strip->videoIng);
  EXPECT_EQ(notice->localScale().x, 0.0f);
}

using SkillButtonTest = BattleTest;

TEST_F(SkillButtonTest, ChargesOverItsCoolTimeThenPlaysTheSpecialSkill) {
  SkillButton* button = Battle()->skillButton;
  ASSERT_NE(button, nullptr);
  ASSERT_GT(button->CoolTime, 1.0f);
  // A short cool time keeps the sums simple: after 1 s the mask is at 1.0 / 2.0 = 0.5, and after
  // 2.1 s it is full. The tolerance allows for whole frames.
  button->CoolTime = 2.0f;
  button->timer = 0.0f;
  h.Seconds(1.0f);
  EXPECT_NEAR(button->mask->fillAmount(), 0.5f, 0.05f);
  EXPECT_FALSE(button->button_skill->interactable());
  button->ReleaseSkill();  // not charged: nothing
  EXPECT_FALSE(hero->skilling);
  h.Seconds(1.1f);
  EXPECT_EQ(button->mask->fillAmount(), 1.0f);
  EXPECT_TRUE(button->button_skill->interactable());
  // The effect object is optional, so it is checked only when the scene has one.
  if (GameObject* fx = gm->skillButtonFx.get()) {
    EXPECT_TRUE(fx->activeSelf());
  }

  ASSERT_TRUE(h.Tap(std::string(kBattle) + "/skillButton"));
  EXPECT_TRUE(hero->skilling);
  EXPECT_FALSE(button->button_skill->interactable());
  EXPECT_EQ(button->curry, 0);
  EXPECT_EQ(button->max, gm->maxSkillExp);
  // Below 0.1 and not exactly 0, because charging may begin again in the frames the tap takes.
  EXPECT_LT(button->fill, 0.1f);
}

TEST_F(SkillButtonTest, DoesNotChargeWhileTheSpecialSkillPlays) {
  SkillButton* button = Battle()->skillButton;
  ASSERT_NE(button, nullptr);
  ASSERT_NE(hero->skillFX, nullptr);
  hero->skillFX->animing = true;
  // Compared for exact equality below: the timer must stand still while animing is set, and go on
  // from there once it is cleared.
  const float timer = button->timer;
  h.Seconds(0.5f);
  EXPECT_EQ(button->timer, timer);
  hero->skillFX->animing = false;
  h.Seconds(0.5f);
  EXPECT_GT(button->timer, timer);
}

// The scene values file: a broken one names the file, record and field.
TEST(LevelUpValuesTest, BrokenValuesNameTheirField) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "swarm_levelup_values";
  std::filesystem::create_directories(dir / "data");
  // Covers a value out of range, a wrong type, a bad colour part and JSON that is cut off. The
  // last has no field to blame, so only the file name is expected.
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"SkillButton": {"CoolTime": 0}})", "SkillButton.CoolTime"},
      {R"({"SkillButton": {"CoolTime": "slow"}})", "SkillButton.CoolTime"},
      {R"({"SkillMsgUI": {"textA": {"r": "red"}}})", "SkillMsgUI.textA"},
      {R"({"SkillMsgUI": )", "levelup_scene.json"},
  };
  for (const auto& c : cases) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the template reads it.
    std::ofstream(dir / "data" / "levelup_scene.json") << c.text;
    AssetFiles::SetRoot(dir.string());
    try {
      // Building the template is what reads the values file; returning without a DataError counts
      // as a failure.
      PanelTemplate(UIPanelType::GamePanel);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const DataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("levelup_scene.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
  }
  // The asset root is shared by the whole process, so it is moved off the temporary directory
  // before that is deleted.
  AssetFiles::SetRoot("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace swarm::test
