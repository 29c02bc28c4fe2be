/*
 * Builds the tuning panel on a test canvas and checks how its controls and the static record in
 * TestManager act on each other. A row is a TestUIEvent with a Slider or a Toggle; moving the
 * control fires an event, writes a field, or does both, and slider rows also update their label.
 * The order differs: slider rows announce first and write afterwards, while the invincibility
 * switch writes first. Fields and events are static, so they exist before the panel, and building
 * the panel overwrites what was set in the fields earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/TestUIEvent.h"
#include "game/devtools/TuningPanel.h"
#include "game/scene/HomePanel.h"
#include "tests/game/frame/FrameUiFixture.h"

namespace swarm {
namespace {

using Type = TestUIEvent::EventType;

class Tuning : public test::FrameUiFixture {
 protected:
  // The manager that comes back and the page are separate objects, so a test that tears the panel
  // down has to destroy both.
  TestManager* Build() { return TuningPanel::Build(canvas->transform()); }
  // Looked up anew on each call instead of being kept, so it follows a rebuilt page and gives null
  // before the first build.
  GameObject* Page() const {
    Transform* t = canvas->transform()->Find("TestPanel");
    return t ? t->gameObject() : nullptr;
  }
  GameObject* Row(Type type) const {
    // A row carries the number of its type in its name, so type 7 is found as row_7.
    Transform* t =
        canvas->transform()->Find("TestPanel/row_" + std::to_string(static_cast<int>(type)));
    return t ? t->gameObject() : nullptr;
  }
  // This and the next two helpers use Row's result unchecked, so they may be called only after
  // Build and for a type that has a row of that kind.
  Slider* SliderOf(Type type) const { return Row(type)->GetComponent<Slider>(); }
  Toggle* SwitchOf(Type type) const { return Row(type)->GetComponent<Toggle>(); }
  std::string LabelOf(Type type) const {
    return Row(type)->GetComponent<TestUIEvent>()->label->text();
  }
};

// The members stand in the order of the brace lists given to ExpectRecord, so moving one changes
// what those lists mean.
struct Record {
  int EnemyCount;
  float EnemyDistance, EnemyHP, EnemySpeed, PlayerSpeed, EnemyAttackDistance;
  bool DropBox, wudi, ShowUI, HitBack;
  float playerAttack;
  bool ShowHurt, DropExp;
};

// Floats are compared exactly, which works because the expected values are plain constants that
// are stored and not calculated.
void ExpectRecord(const Record& r) {
  EXPECT_EQ(TestManager::EnemyCount, r.EnemyCount);
  EXPECT_EQ(TestManager::EnemyDistance, r.EnemyDistance);
  EXPECT_EQ(TestManager::EnemyHP, r.EnemyHP);
  EXPECT_EQ(TestManager::EnemySpeed, r.EnemySpeed);
  EXPECT_EQ(TestManager::PlayerSpeed, r.PlayerSpeed);
  EXPECT_EQ(TestManager::EnemyAttackDistance, r.EnemyAttackDistance);
  EXPECT_EQ(TestManager::DropBox, r.DropBox);
  EXPECT_EQ(TestManager::wudi, r.wudi);
  EXPECT_EQ(TestManager::ShowUI, r.ShowUI);
  EXPECT_EQ(TestManager::HitBack, r.HitBack);
  EXPECT_EQ(TestManager::playerAttack, r.playerAttack);
  EXPECT_EQ(TestManager::ShowHurt, r.ShowHurt);
  EXPECT_EQ(TestManager::DropExp, r.DropExp);
}

TEST_F(Tuning, TheRecordHoldsClassLoadValuesUntilThePanelIsCreated) {
  EXPECT_EQ(TestManager::instance, nullptr);
  ExpectRecord({0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, false, true, false, 1.0f, true, true});

  // A designer's change before the panel exists is overwritten by its creation.
  TestManager::EnemyHP = 7.0f;
  TestManager::wudi = true;
  TestManager* m = Build();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(TestManager::instance, m);
  // Three values differ from those before creation: the distance goes from 0 to 0.5, the health
  // factor and the attack distance from 0 to 1. The 7 and the true set above are gone.
  ExpectRecord({0, 0.5f, 1.0f, 0.0f, 0.0f, 1.0f, true, false, true, false, 1.0f, true, true});
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(Page()->activeSelf());  // starts hidden

  // The object goes with the next frame, and the static pointer has to be cleared along with it,
  // or it would point to a destroyed manager.
  Destroy(m->gameObject());
  Frames(1);
  EXPECT_EQ(TestManager::instance, nullptr);
}

TEST_F(Tuning, RowsStartAtTheirInitialValuesWithoutFiringAnything) {
  int fired = 0;
  // The listeners are added before Build, because it is the filling of the controls with their
  // first values that must stay silent.
  TestManager::EnemyCount_Event.Add([&](int) { ++fired; });
  TestManager::EnemyHP_Event.Add([&](float) { ++fired; });
  TestManager::EnemyDistance_Event.Add([&](float) { ++fired; });
  TestManager::HideUI_Event.Add([&](bool) { ++fired; });
  TestManager::WUDI_Event.Add([&](bool) { ++fired; });
  Build();
  EXPECT_EQ(fired, 0);

  struct SliderRow {
    Type type;
    float value;
    const char* label;
  };
  // The first labels are shorter than those after a move: the health row starts as x1 but prints
  // x2.50 once it is set to 2.5.
  const SliderRow sliders[] = {
      {Type::怪物数量, 0.0f, "+0"}, {Type::怪物间距, 0.5f, "0.5"}, {Type::怪物血量, 1.0f, "x1"},
      {Type::怪物速度, 0.0f, "+0"}, {Type::角色速度, 0.0f, "+0"},  {Type::怪物攻击距离, 1.0f, "1"},
      {Type::角色伤害, 1.0f, "1"},  {Type::空气墙, 0.0f, "0"},
  };
  for (const SliderRow& r : sliders) {
    SCOPED_TRACE(TestUIEvent::TypeName(static_cast<int>(r.type)));
    EXPECT_EQ(SliderOf(r.type)->value(), r.value);
    EXPECT_EQ(LabelOf(r.type), r.label);
  }
  struct SwitchRow {
    Type type;
    bool on;
  };
  const SwitchRow switches[] = {{Type::掉落宝箱, true}, {Type::隐藏图标, true},
                                {Type::无敌, false},    {Type::击退, false},
                                {Type::显示伤害, true}, {Type::掉落经验, true}};
  for (const SwitchRow& r : switches) {
    SCOPED_TRACE(TestUIEvent::TypeName(static_cast<int>(r.type)));
    EXPECT_EQ(SwitchOf(r.type)->isOn(), r.on);
  }
}

TEST_F(Tuning, SliderRowsFireTheirNotificationThenWriteFieldAndLabel) {
  Build();
  struct Case {
    Type type;
    float value;
    const char* label;
    float* field;         // null when the row writes no field
    Event<float>* event;  // null when the row fires none
  };
  // The labels differ by row: a speed of 1.25 gets a plus sign, -0.5 keeps its minus alone, and
  // health gets an x. 1.234 is shortened to 1.23 in the label, while the field keeps the full
  // value.
  const Case cases[] = {
      {Type::怪物间距, 1.234f, "1.23", &TestManager::EnemyDistance,
       &TestManager::EnemyDistance_Event},
      {Type::怪物血量, 2.5f, "x2.50", &TestManager::EnemyHP, &TestManager::EnemyHP_Event},
      {Type::怪物速度, 1.25f, "+1.25", &TestManager::EnemySpeed, &TestManager::EnemySpeed_Event},
      {Type::怪物速度, -0.5f, "-0.50", &TestManager::EnemySpeed, &TestManager::EnemySpeed_Event},
      {Type::角色速度, 2.0f, "+2.00", &TestManager::PlayerSpeed, &TestManager::PlayerSpeed_Event},
      {Type::怪物攻击距离, 0.75f, "0.75", &TestManager::EnemyAttackDistance,
       &TestManager::EnemyAttackDistance_Event},
      {Type::角色伤害, 3.0f, "3.00", &TestManager::playerAttack, nullptr},
      {Type::空气墙, 5.0f, "5.00", nullptr, &TestManager::PlayerWall_Event},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TestUIEvent::TypeName(static_cast<int>(c.type)) + " " + c.label);
    std::vector<float> heard;
    // No field holds -99, so a listener that was not called cannot be mistaken for one that saw
    // the old value.
    float fieldWhenHeard = -99.0f;
    // Read anew for each case, because the enemy speed occurs twice: its second case starts from
    // the 1.25 left by the first.
    const float before = c.field ? *c.field : 0.0f;
    Event<float>::Token token = 0;
    if (c.event)
      token = c.event->Add([&](float f) {
        heard.push_back(f);
        // The field is read from inside the notification, the one moment at which the order of
        // firing and writing can be seen.
        if (c.field) fieldWhenHeard = *c.field;
      });
    SliderOf(c.type)->value(c.value);
    EXPECT_EQ(LabelOf(c.type), c.label);
    if (c.field) {
      EXPECT_EQ(*c.field, c.value);
    }
    if (c.event) {
      // Comparing the whole vector also proves that the move fired once and not twice.
      EXPECT_EQ(heard, std::vector<float>{c.value});
      if (c.field) {
        EXPECT_EQ(fieldWhenHeard, before);  // fired before the write
      }
      // The listener refers to locals of this turn, so it must be gone before they are. The enemy
      // speed event is fired again in the following case.
      c.event->Remove(token);
    }
  }
}

TEST_F(Tuning, TheMonsterCountRowTruncatesToAnInteger) {
  Build();
  std::vector<int> heard;
  TestManager::EnemyCount_Event.Add([&](int n) { heard.push_back(n); });
  // 2.7 becomes 2 and not 3, and the field, the label and the notification agree on the whole
  // number.
  SliderOf(Type::怪物数量)->value(2.7f);
  EXPECT_EQ(TestManager::EnemyCount, 2);
  EXPECT_EQ(LabelOf(Type::怪物数量), "+2");
  EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(Tuning, SwitchRowsWriteTheirFieldOrFireTheirNotification) {
  Build();
  std::vector<bool> hide, invincible;
  bool wudiWhenHeard = false;
  TestManager::HideUI_Event.Add([&](bool on) { hide.push_back(on); });
  TestManager::WUDI_Event.Add([&](bool on) {
    invincible.push_back(on);
    wudiWhenHeard = TestManager::wudi;
  });

  // Each switch is moved away from its starting value; setting the value it already has would
  // prove nothing.
  SwitchOf(Type::掉落经验)->isOn(false);
  EXPECT_FALSE(TestManager::DropExp);
  SwitchOf(Type::掉落宝箱)->isOn(false);
  EXPECT_FALSE(TestManager::DropBox);
  SwitchOf(Type::击退)->isOn(true);
  EXPECT_TRUE(TestManager::HitBack);
  SwitchOf(Type::显示伤害)->isOn(false);
  EXPECT_FALSE(TestManager::ShowHurt);

  SwitchOf(Type::隐藏图标)->isOn(false);
  EXPECT_EQ(hide, std::vector<bool>{false});
  EXPECT_TRUE(TestManager::ShowUI);  // the notification only

  // The reverse of the slider rows: a listener of this switch that reads the field finds the new
  // value.
  SwitchOf(Type::无敌)->isOn(true);
  EXPECT_EQ(invincible, std::vector<bool>{true});
  EXPECT_TRUE(wudiWhenHeard);  // written before it is announced
}

TEST_F(Tuning, ARowOfAnUnknownTypeDoesNothing) {
  scene->BeginConstruction();  // fields are set before Awake, as a template does
  GameObject* go = GameObject::Create("odd");
  Slider* s = go->AddComponent<Slider>();
  s->maxValue(10.0f);
  s->SetValueWithoutNotify(4.0f);
  go->AddComponent<TestUIEvent>()->mtype = 14;
  scene->EndConstruction();
  // A row of a known type would set the slider to its initial value and listen to it. Here the 4
  // stays and no listener is attached.
  EXPECT_EQ(s->value(), 4.0f);
  EXPECT_TRUE(s->onValueChanged.empty());
  go->GetComponent<TestUIEvent>()->OnSliderChanged(3.0f);  // and a call for it changes nothing
  // No panel was built in this test, so the record still has its values from before creation, such
  // as a health factor of 0.
  ExpectRecord({0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, false, true, false, 1.0f, true, true});
}

TEST_F(Tuning, TheMonsterSizeSliderShowsAndStoresItsValue) {
  TestManager* m = Build();
  // With nothing stored the size falls back to 120.
  EXPECT_EQ(m->slider_MonsterSize->value(), 120.0f);
  EXPECT_EQ(m->text_MonsterSize->text(), "120");
  EXPECT_FALSE(PlayerPrefs::HasKey("Player_Temp_MonsterSize"));  // loading writes nothing

  // A move is written through at once, as the whole number 173, with no separate step to save it.
  m->slider_MonsterSize->value(173.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Player_Temp_MonsterSize", 0), 173);
  EXPECT_EQ(m->text_MonsterSize->text(), "173");
}

TEST_F(Tuning, AStoredMonsterSizeIsLoadedAndAnOddOneIsKept) {
  // Stored before Build, because the panel reads the setting while it is being created.
  PlayerPrefs::SetInt("Player_Temp_MonsterSize", 88);
  TestManager* m = Build();
  EXPECT_EQ(m->slider_MonsterSize->value(), 88.0f);
  EXPECT_EQ(m->text_MonsterSize->text(), "88");

  // Both have to be gone before the second Build, or a lookup by name could still find the old
  // page.
  Destroy(m->gameObject());
  Destroy(Page());
  Frames(1);
  PlayerPrefs::SetInt("Player_Temp_MonsterSize", 5000);
  m = Build();
  EXPECT_TRUE(Logged("Player_Temp_MonsterSize = 5000"));
  // The slider stops at its maximum, but the stored 5000 stays: showing the limited value must not
  // write it back.
  EXPECT_EQ(m->slider_MonsterSize->value(), TuningPanel::kMonsterSizeMax);
  EXPECT_EQ(PlayerPrefs::GetInt("Player_Temp_MonsterSize", 0), 5000);
}

TEST_F(Tuning, TestSkillsAreInUseOnlyWhileTheListHoldsARow) {
  EXPECT_FALSE(TestManager::UseTempSkill());  // no list at all
  TestManager* m = Build();
  EXPECT_FALSE(TestManager::UseTempSkill());
  m->skillItems.push_back(nullptr);  // a row with no skill chosen still counts
  EXPECT_TRUE(TestManager::UseTempSkill());
  m->skillItems.clear();
  EXPECT_FALSE(TestManager::UseTempSkill());
  ASSERT_NE(m->root, nullptr);
  ASSERT_NE(m->scrollView, nullptr);
  // The scroll view has to move the same rect that the rows are placed under, or added rows could
  // not be scrolled to.
  EXPECT_EQ(m->scrollView->content(), m->root);
}

TEST_F(Tuning, TheHomeScreenRevealsTheTestButtonWhichOpensThePanelOnTop) {
  Build();
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::HomePanel));
  auto* home = static_cast<HomePanel*>(UIManager::Instance().TopPanel());
  GameObject* test = home->testskill->gameObject();
  EXPECT_FALSE(test->activeSelf());

  // One short of the five taps that uncover the button.
  for (int i = 0; i < 4; ++i) Tap("Canvas/HomePanel(Clone)/title");
  EXPECT_FALSE(test->activeSelf());
  Seconds(4.0f);  // too slow: the series starts over
  // If the first four still counted, the first tap of this series would be the fifth and would
  // uncover the button.
  for (int i = 0; i < 4; ++i) Tap("Canvas/HomePanel(Clone)/title");
  EXPECT_FALSE(test->activeSelf());
  Tap("Canvas/HomePanel(Clone)/title");
  ASSERT_TRUE(test->activeSelf());

  Tap("Canvas/HomePanel(Clone)/testskill");
  ASSERT_TRUE(Page()->activeSelf());
  // The page was built before HomePanel was pushed, so opening it has to move it behind the later
  // children to the end of the list.
  EXPECT_EQ(Page()->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);

  // A row of the shown panel takes touches: the invincibility switch flips.
  Tap("Canvas/TestPanel/row_7");
  EXPECT_TRUE(TestManager::wudi);

  Tap("Canvas/TestPanel/button_Close");
  EXPECT_FALSE(Page()->activeSelf());
}

}  // namespace
}  // namespace swarm
