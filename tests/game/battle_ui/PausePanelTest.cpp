/*
 * Drives the pause panel by taps on the battle screen and checks what it shows and what it
 * changes: the skill list, the ways back to play or home, the camera zoom, the two looks and the
 * sound switches. A test opens the panel through Pause, which taps the battle's push button and
 * hands back the panel instance. Leaving by button_Continue brings the battle back with time still
 * stopped, so a test calls PressScreen before play runs again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundSwitchButton.h"
#include "game/battle_ui/LifeBar.h"
#include "game/battle_ui/PausePanel.h"
#include "game/persist/SetInfo.h"
#include "game/progression/OnTrialSkillUI.h"
#include "game/skills/SkillManager.h"
#include "tests/game/battle_ui/HudFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kPause = "Canvas/PausePanel(Clone)";

class PausePanelTest : public BattleTest {
 protected:
  // The checks are EXPECTs because ASSERT works only in functions that return void. A failed tap
  // is therefore recorded and the return is still reached, so a caller may have to check the
  // pointer itself.
  PausePanel* Pause() {
    EXPECT_TRUE(h.Tap(std::string(kBattle) + "/button_Push"));
    EXPECT_EQ(TopName(), "PausePanel(Clone)");
    return PanelOf<PausePanel>(UIPanelType::PausePanel);
  }
  void Give(int id) { hero->AddMagic(SkillManager::_instance->GetSkillByID(id)); }
};

TEST(PauseListHeight, IsTwoHundredPerStartedRowOfFour) {
  // The pairs lie on both sides of each row boundary: 4 skills still fit one row (200), the fifth
  // starts a second (400), and the ninth a third (600). An empty list has no height at all.
  const struct {
    int skills;
    float height;
  } cases[] = {{0, 0.0f}, {1, 200.0f}, {4, 200.0f}, {5, 400.0f}, {8, 400.0f}, {9, 600.0f}};
  for (const auto& c : cases) EXPECT_EQ(PausePanel::ListHeight(c.skills), c.height);
}

TEST_F(PausePanelTest, TheSkillListIsAsTallAsItsRowsAndShowsEverySkillFromTheTop) {
  PausePanel* panel = Pause();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rect->rect().height, 200.0f);  // the default weapon
  auto* list = panel->rect->gameObject()->GetComponent<OnTrialSkillUI>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->icons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(list->icons[1]->gameObject()->activeSelf());
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/button_Continue"));
  PressScreen();
  // With the default weapon this makes five skills, one more than a row holds, so the height must
  // go from 200 to 400.
  for (int id : {101, 102, 103, 104}) Give(id);
  // The result is dropped and `panel` and `list` stay in use: the test relies on the reopened
  // panel being the same instance.
  Pause();
  EXPECT_EQ(panel->rect->rect().height, 400.0f);
  // A position of 1 is the top of the list, where it must stand although the content has just
  // grown.
  EXPECT_FLOAT_EQ(panel->scroll->verticalNormalizedPosition(), 1.0f);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(list->icons[i]->gameObject()->activeSelf()) << i;
  EXPECT_EQ(list->texts[0]->text(), "Lv.1");
}

TEST_F(PausePanelTest, ContinueGoesBackToTheWaitingBattleAndHomePaysNothing) {
  // The 40 gathered coins are there to be lost: if going home paid them, the stored total would
  // differ at the end.
  hero->Coin_Count(40);
  const int stored = SetInfo::Coin_Count();
  Pause();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/button_Continue"));
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_EQ(Time::timeScale(), 0.0f) << "play waits for a press";
  PressScreen();
  EXPECT_EQ(Time::timeScale(), 1.0f);

  Pause();
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/button_Home"));
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
  EXPECT_EQ(SetInfo::Coin_Count(), stored);
  EXPECT_EQ(hero->bar.get(), nullptr);
  // The top panel, the coins and the hero's bar are checked right after the tap; the game status
  // is read two frames later.
  h.Frames(2);
  EXPECT_EQ(gm->mStatus, GameStatus::idle);
}

TEST_F(PausePanelTest, TheZoomTheColourLooksAndTheSoundSwitchesWork) {
  Camera* camera = Camera::main();
  // Set before the panel opens, so the slider has to take its value from the camera. Moving the
  // slider to 24 then tests the opposite direction.
  camera->orthographicSize(18.0f);
  PausePanel* panel = Pause();
  EXPECT_EQ(panel->slider_Camera->value(), 18.0f);
  panel->slider_Camera->value(24.0f);
  EXPECT_EQ(camera->orthographicSize(), 24.0f);

  EXPECT_TRUE(panel->go_Def->activeSelf());
  EXPECT_FALSE(panel->go_Col->activeSelf());
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/go_Def/bt_ColorTest"));
  EXPECT_FALSE(panel->go_Def->activeSelf());
  EXPECT_TRUE(panel->go_Col->activeSelf());
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/go_Col/bt_ColorHide"));
  EXPECT_TRUE(panel->go_Def->activeSelf());

  // Both values are compared with what was stored before, not with fixed numbers. The music tap
  // must leave the sound as it was, which shows that the two switches do not share a setting.
  const float music = SetInfo::GameVolume();
  const float sound = SetInfo::GameSound();
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/music"));
  EXPECT_NE(SetInfo::GameVolume(), music);
  EXPECT_EQ(SetInfo::GameSound(), sound);
  ASSERT_TRUE(h.Tap(std::string(kPause) + "/sound"));
  EXPECT_NE(SetInfo::GameSound(), sound);
  auto* sw = h.Find(std::string(kPause) + "/sound")->GetComponent<SoundSwitchButton>();
  // The picture follows the setting: sprite 1 while the sound is above zero, sprite 0 when it is
  // off.
  EXPECT_EQ(sw->image->sprite(), sw->sprites[SetInfo::GameSound() > 0.0f ? 1 : 0]);
}

}  // namespace
}  // namespace swarm::test
