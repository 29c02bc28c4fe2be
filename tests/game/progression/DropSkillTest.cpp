#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/ArrowManager.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/ObjectPool.h"
#include "game/progression/CombineItem.h"
#include "game/progression/CombinePanel.h"
#include "game/progression/DropSkill.h"
#include "game/progression/DropSkillPanel.h"
#include "game/services/AdManager.h"
#include "game/services/VideoAdEnum.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"
#include "tests/game/progression/BattleFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kPanel = "Canvas/DropSkillPanel(Clone)";

class DropSkillTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    spawner = EnemySpwan::instance;
    catalogue = SkillManager::_instance;
    ASSERT_TRUE(spawner && catalogue);
    spawner->StopCreat();
    PlayerPrefs::SetInt(DropSkillPanel::kGuideKey, 1);  // not the player's first box
  }

  DropSkill* Box(const Vector3& offset) {
    const Prefab* prefab = Resources::LoadPrefab("Drop/Skill");
    EXPECT_NE(prefab, nullptr);
    GameObject* go = ObjectPool::Instance()->CreateObject(
        prefab->name, prefab, hero->transform()->position() + offset, Quaternion::identity());
    return go->GetComponent<DropSkill>();
  }

  DropSkillPanel* Open() {
    EXPECT_TRUE(UIManager::Instance().PushPanel(UIPanelType::DropSkillPanel));
    return h.Find(kPanel)->GetComponent<DropSkillPanel>();
  }

  // The box-opening animation to its end (real time, the game paused under the panel).
  void Opened(DropSkillPanel* panel) {
    for (int i = 0; i < 120 && panel->opening(); ++i) h.Frames(1);
    ASSERT_FALSE(panel->opening());
  }

  int Offered() {
    DropSkillPanel* panel = Open();
    const int id = panel->msg2 ? panel->msg2->SkillID : -1;
    UIManager::Instance().PopPanel();
    return id;
  }

  EnemySpwan* spawner = nullptr;
  SkillManager* catalogue = nullptr;
};

// A box opens its offer once the hero is closer than 2; a refused push leaves it lying to try
// again the next frame. Gone, it frees its arrow and lowers the box count, never below 0.
TEST_F(DropSkillTest, ABoxOpensWithinTwoUnitsAndRetriesARefusedPush) {
  spawner->dropSkillCount = 0;  // the life box is not counted
  DropSkill* box = Box(Vector3(2.5f, 0.0f, 0.0f));
  const int arrow = box->arrowIndex;
  ASSERT_GE(arrow, 0);
  EXPECT_FALSE(ArrowManager::instance->arros[static_cast<std::size_t>(arrow)].free());
  h.Frames(2);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_NEAR(box->distance, 2.5f, 0.05f);
  const BoxArrows& marker = ArrowManager::instance->arros[static_cast<std::size_t>(arrow)];
  EXPECT_FALSE(marker.arrowImg->enabled() && marker.arrowImg->gameObject()->activeInHierarchy())
      << "the box is in sight";
  box->transform()->position(hero->transform()->position() + Vector3(-30.0f, 0.0f, 18.0f));
  h.Frames(2);
  EXPECT_TRUE(marker.arrowImg->enabled() && marker.arrowImg->gameObject()->activeInHierarchy())
      << "off screen, its arrow shows";

  Open();  // another offer already on top refuses the box's push
  box->transform()->position(hero->transform()->position() + Vector3(1.5f, 0.0f, 0.0f));
  h.Frames(2);
  EXPECT_FALSE(box->openPage);
  EXPECT_TRUE(box->gameObject()->activeSelf());
  UIManager::Instance().PopPanel();
  h.Frames(1);
  EXPECT_TRUE(box->openPage);
  EXPECT_EQ(TopName(), "DropSkillPanel(Clone)");
  h.Frames(2);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_TRUE(ArrowManager::instance->arros[static_cast<std::size_t>(arrow)].free());
  EXPECT_EQ(spawner->dropSkillCount, 0);
}

TEST_F(DropSkillTest, TheOfferFollowsTheFirstBoxTheLifeBoxAndLowLife) {
  PlayerPrefs::SetInt(DropSkillPanel::kGuideKey, 0);
  EXPECT_EQ(Offered(), 100);
  EXPECT_EQ(PlayerPrefs::GetInt(DropSkillPanel::kGuideKey, 0), 1);
  EXPECT_TRUE(h.Logged("第一次，必定魔法飞弹"));

  spawner->DropLife = true;
  EXPECT_EQ(Offered(), 113);
  EXPECT_FALSE(spawner->DropLife);

  hero->curryHp = 319;  // below 40 % of 800
  EXPECT_EQ(Offered(), 113);
  hero->curryHp = 320;
  EXPECT_NE(Offered(), 113);
  hero->curryHp = 319;
  spawner->GameTimer = Time::time() - 301.0f;
  EXPECT_NE(Offered(), 113) << "only in the first 300 s";
}

// A skill at its top level is not offered: the first owned skill with two levels to go is, and
// with none the fresh offers are; a hero without skills gets a fresh offer too.
TEST_F(DropSkillTest, ASkillAtItsTopGivesWayToOneWithLevelsToGo) {
  hero->AddMagic(catalogue->GetSkillByID(101));
  hero->AddMagic(catalogue->GetSkillByID(102));
  for (SkillMsg2* owned : hero->currySkills) owned->level = owned->maxLevel - 1;
  SkillMsg2* low = catalogue->GetSkillByID(102);
  low->level = low->maxLevel - 3;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Offered(), 102);

  low->level = low->maxLevel - 1;
  for (int i = 0; i < 10; ++i) {
    const int id = Offered();
    EXPECT_GE(id, 100);
    EXPECT_NE(id, 101);
  }
  hero->currySkills.clear();
  EXPECT_GE(Offered(), 100);
}

TEST_F(DropSkillTest, TheCardAndButtonLabels) {
  DropSkillPanel* panel = Open();
  const struct {
    int id;
    int levelsToGo;  // maxLevel - level of the record
    std::string clam, video, line;
    bool doubled;
  } cases[] = {
      {102, 3, "Lv +1", "Lv +2", "Lv.1", true}, {102, 2, "Lv.Max", "Lv +2", "Lv.1", false},
      {113, 3, "+20%", "+40%", "+20%", true},   {114, 3, "+10%", "+20%", "+10%", true},
      {200, 3, "Lv +1", "Lv +2", "+200", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    SkillMsg2* record = catalogue->GetSkillByID(c.id);
    record->level = record->maxLevel - c.levelsToGo;
    panel->msg2 = record;
    panel->ShowOffer();
    panel->AnimEnd();
    EXPECT_EQ(panel->text_Button_L->text(), c.clam);
    EXPECT_EQ(panel->text_Button->text(), c.video);
    EXPECT_EQ(panel->item->text_msg->text(), c.line);
    EXPECT_EQ(h.Find(std::string(kPanel) + "/doubleGroup")->activeSelf(), c.doubled);
  }
}

// Take gives one level, the double video two; the buttons come only with the box open.
TEST_F(DropSkillTest, TakeOnceOrTwiceByVideo) {
  hero->AddMagic(catalogue->GetSkillByID(101));
  hero->currySkills.erase(hero->currySkills.begin());  // only 101 to draw from
  ASSERT_EQ(hero->currySkills.size(), 1u);
  DropSkillPanel* panel = Open();
  ASSERT_EQ(panel->msg2->SkillID, 101);
  EXPECT_FALSE(h.Find(std::string(kPanel) + "/button_Clam")->activeSelf());
  Opened(panel);
  ASSERT_TRUE(h.Tap(std::string(kPanel) + "/button_Clam"));
  EXPECT_EQ(hero->GetSkillLevel(101), 2);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");

  Open();
  AdManager::_instance->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DROP_DOUBLE));
  EXPECT_EQ(hero->GetSkillLevel(101), 4);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  // Closed, the panel does not hear the video again.
  AdManager::_instance->RewardVideoComplete.Invoke(static_cast<int>(VideoAdEnum::DROP_DOUBLE));
  EXPECT_EQ(hero->GetSkillLevel(101), 4);
}

// Leaving, the panel gives the combinations the taken skill completed, and only then plays the
// combine animation.
TEST_F(DropSkillTest, ACompletedRecipeIsGivenAndAnimatedOnExit) {
  CombinePanel* combine =
      h.Find(std::string(kBattle) + "/CombinePanel")->GetComponent<CombinePanel>();
  DropSkillPanel* panel = Open();
  panel->msg2 = catalogue->GetSkillByID(101);
  panel->ClamSkill();
  EXPECT_FALSE(combine->animing);

  // 116 needs 104 and 105 at level 3: the hero holds 104 at 3 and 105 at 2.
  for (int i = 0; i < 3; ++i) hero->AddMagic(catalogue->GetSkillByID(104));
  for (int i = 0; i < 2; ++i) hero->AddMagic(catalogue->GetSkillByID(105));
  PressScreen();
  panel = Open();
  panel->msg2 = catalogue->GetSkillByID(105);
  panel->ClamSkill();
  EXPECT_GE(hero->GetSkillLevel(116), 1);
  EXPECT_TRUE(combine->animing);
}

// A recipe entry stands for one of the six unique skills' previews; another ID is ignored.
TEST_F(DropSkillTest, ACombineEntryOutsideTheSixPreviewsIsIgnored) {
  GameObject* go = GameObject::Create("entry");
  auto* entry = go->AddComponent<CombineItem>();
  entry->SetID(118);
  EXPECT_EQ(entry->skillid, 2);
  for (int id : {115, 122, 123}) {
    entry->SetID(id);
    EXPECT_EQ(entry->skillid, 2) << id;
  }
}

}  // namespace
}  // namespace swarm::test
