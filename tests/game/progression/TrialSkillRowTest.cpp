#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/progression/OnTrialSkillUI.h"
#include "game/scene/PanelWidgets.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "tests/support/harness.h"

namespace swarm::test {
namespace {

// The real scene: a hero owning 101 at level 5 and 102 at level 3 (counted from 0), with 103
// lent, and a row of four slots of which only the first three have level texts.
class TrialSkillRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    hero = PlayerController::instance;
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(SkillManager::_instance, nullptr);
    GameObject* canvas = h.Find("Canvas");
    GameObject* go = PanelWidgets::Element(canvas->transform(), "row", Vector2(0.5f, 0.5f),
                                           Vector2(300.0f, 80.0f), Vector2::zero());
    row = go->AddComponent<OnTrialSkillUI>();
    for (int i = 0; i < 4; ++i) {
      GameObject* slot =
          PanelWidgets::Element(go->transform(), "icon" + std::to_string(i), Vector2(0.5f, 0.5f),
                                Vector2(60.0f, 60.0f), Vector2(70.0f * i, 0.0f));
      row->icons.push_back(slot->AddComponent<Image>());
      if (i < 3)
        row->texts.push_back(PanelWidgets::AddLabel(
            slot->transform(), "lv", "", 18, Vector2(0.5f, 0.0f), Vector2(60, 20), Vector2()));
    }
    h.Frames(1);  // Start: the row subscribes
    Take(101, 6);
    Take(102, 4);
    SkillManager::_instance->AddTempSkill(103, 20.0f);
  }

  void Take(int id, int times) {
    for (int i = 0; i < times; ++i) hero->AddMagic(SkillManager::_instance->GetSkillByID(id));
  }

  // What the row shows: the icon and level text of every visible slot, in slot order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < row->icons.size(); ++i) {
      if (!row->icons[i]->gameObject()->activeSelf()) continue;
      std::string s = row->icons[i]->sprite();
      if (i < row->texts.size()) s += " " + row->texts[i]->text();
      out.push_back(s);
    }
    return out;
  }

  static std::string Icon(int id) {
    return "Skill/" + SkillManager::_instance->GetSkillByID(id)->IconName();
  }

  Harness h;
  PlayerController* hero = nullptr;
  OnTrialSkillUI* row = nullptr;
};

TEST_F(TrialSkillRowTest, FiltersAndOrdersTheHerosSkillsHighestLevelFirst) {
  const struct {
    bool showSkill, showTemp;
    std::vector<std::string> shown;
  } cases[] = {
      {true, true, {Icon(101) + " Lv.6", Icon(102) + " Lv.4", Icon(103) + " Lv.1"}},
      {true, false, {Icon(101) + " Lv.6", Icon(102) + " Lv.4"}},
      {false, true, {Icon(103) + " Lv.1"}},
      {false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.showSkill) + std::to_string(c.showTemp));
    row->showSkill = c.showSkill;
    row->showTemp = c.showTemp;
    row->ShowSkills();
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(TrialSkillRowTest, FollowsTheHerosSkillsAndHidesAnEndedTrial) {
  row->showSkill = true;
  row->showTemp = true;
  row->ShowSkills();
  ASSERT_EQ(Shown().size(), 3u);
  // A new skill refreshes the row by itself.
  Take(104, 1);
  EXPECT_EQ(Shown().size(), 4u);
  EXPECT_EQ(Shown()[3], Icon(104));  // the fourth slot has no level text

  // A lent skill whose trial clock has stopped keeps its place but not its slot.
  SkillReleaser* trial = hero->TempReleasers.at(0);
  trial->tryUsing = false;
  row->ShowSkills();
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ(shown, (std::vector<std::string>{Icon(101) + " Lv.6", Icon(102) + " Lv.4", Icon(104)}));
}

}  // namespace
}  // namespace swarm::test
