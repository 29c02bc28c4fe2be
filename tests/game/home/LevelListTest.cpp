#include <string>

#include "engine/anim/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/Map.h"
#include "game/frame/GameManager.h"
#include "game/home/LevelListItem.h"
#include "game/home/LevelUI.h"
#include "game/home/LevelUIManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/ShowTemp.h"
#include "tests/game/home/HomeFixture.h"

namespace swarm::test {
namespace {

const std::string kContent = std::string(kHome) + "/scroll/Viewport/content";

std::string Entry(int index) {
  return kContent + "/level_" + std::to_string(index);
}

class LevelList : public HomeTest {
 protected:
  LevelListItem* Item(int index) const { return Find(Entry(index))->GetComponent<LevelListItem>(); }
  float ContentY() const { return Home()->content->anchoredPosition().y; }
  // Leaves the home screen and comes back, as after a run: every entry refreshes.
  void Reenter() {
    UIManager::Instance().PopPanel();
    UIManager::Instance().PushPanel(UIPanelType::HomePanel);
  }
};

TEST_F(LevelList, RestsWithTheLevelToPlayThirdFromTheTop) {
  Boot();
  EXPECT_EQ(Home()->content->transform()->childCount(), 20);
  EXPECT_FLOAT_EQ(ContentY(), 273.0f * 17.0f);
  SetInfo::Game_Level(17);
  Reenter();
  h.Seconds(0.5f);  // the list's own motion must not move it off its place
  EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(LevelList, DefeatedCurrentAndLockedEntriesForLevel3) {
  Put("Torvane_Game_Level", 3);
  Boot();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    LevelListItem* e = Item(i);
    const bool defeated = i<3, current = i == 3, locked = i> 3;
    EXPECT_EQ(e->monsterImage->sprite(), defeated ? e->monster_Die : e->monster_Life);
    EXPECT_EQ(e->mask->activeSelf(), locked);
    EXPECT_EQ(e->button->interactable(), !locked);
    EXPECT_EQ(e->buttonImg->activeSelf(), current);
  }
  // Chapter names come in pairs, numbered 1 and 2.
  EXPECT_EQ(Item(5)->level->text(), "Bone Desert 2");
  EXPECT_EQ(Item(4)->level->text(), "Bone Desert 1");
  // Ten pictures in turn: levels 0 and 10 share the first monster.
  EXPECT_EQ(Item(0)->monster_Life, "Lv/monster1");
  EXPECT_EQ(Item(10)->monster_Life, "Lv/monster1");
  EXPECT_EQ(Item(10)->monster_Die, "Lv/monster1-die");
  EXPECT_EQ(Item(9)->monster_Life, "Lv/monster10");
}

TEST_F(LevelList, AClearedLevelsBoxWigglesOpensOnceAndStaysOpenAfterARestart) {
  Put("Torvane_Game_Level", 3);
  Put("Torvane_Coin_Count", 5);
  Boot();
  LevelListItem* cleared = Item(1);
  LevelListItem* next = Item(3);  // not yet cleared: shown, shut
  ASSERT_TRUE(cleared->hasbox);
  ASSERT_TRUE(next->hasbox);
  EXPECT_TRUE(next->button_Box->gameObject()->activeSelf());
  EXPECT_FALSE(next->button_Box->interactable());
  EXPECT_TRUE(cleared->button_Box->interactable());
  // The wiggle comes every 2 s.
  Transform* box = cleared->button_Box->transform();
  h.Seconds(1.4f);
  EXPECT_FLOAT_EQ(box->localEulerAngles().z, 0.0f);
  h.Seconds(0.3f);
  EXPECT_NE(box->localEulerAngles().z, 0.0f);
  h.Seconds(0.6f);  // the wiggle lasts 0.65 s
  EXPECT_FLOAT_EQ(box->localEulerAngles().z, 0.0f);
  EXPECT_TRUE(cleared->IsInvoking("PlayAnim2"));

  ASSERT_TRUE(h.Tap(Entry(1) + "/button_Box"));
  EXPECT_TRUE(Home()->boxPanel->activeSelf());
  EXPECT_FALSE(cleared->button_Box->gameObject()->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("Ostrel_Level_Box_1", 0), 1);
  h.Seconds(1.0f);  // the chest opens, then the claim buttons grow in
  ASSERT_TRUE(h.Tap(std::string(kHome) + "/boxPanel/button_Clam_Coin"));
  EXPECT_EQ(SetInfo::Coin_Count(), 10005);
  EXPECT_FALSE(Home()->boxPanel->activeSelf());

  // The next start finds the box opened: the empty box, not clickable, and no wiggle.
  const int stored = PlayerPrefs::GetInt("Ostrel_Level_Box_1", 0);
  Harness again;
  again.store().Put("Torvane_Game_Level", PrefValue::Int(3));
  again.store().Put("Ostrel_Level_Box_1", PrefValue::Int(stored));
  again.Boot();
  auto* reopened = again.Find(Entry(1))->GetComponent<LevelListItem>();
  EXPECT_TRUE(reopened->button_Box->gameObject()->activeSelf());
  EXPECT_FALSE(reopened->button_Box->interactable());
  EXPECT_EQ(reopened->button_Box->GetComponent<Image>()->sprite(), reopened->sprite_Empty);
  EXPECT_FALSE(reopened->IsInvoking("PlayAnim2"));
}

TEST_F(LevelList, TappingAnUnlockedEntryStartsItsLevelAndALockedOneDoesNothing) {
  Put("Torvane_Game_Level", 3);
  Boot();
  GameManager* gm = GameManager::instance;
  ASSERT_TRUE(h.Tap(Entry(5) + "/monsterImage"));
  EXPECT_NE(gm->mStatus, GameStatus::playing);
  ASSERT_TRUE(h.Tap(Entry(2) + "/monsterImage"));
  EXPECT_EQ(gm->levelIndex, 2);
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  EXPECT_FALSE(Item(2)->button->interactable());
  EXPECT_FALSE(Item(2)->level->enabled());
  h.Seconds(0.3f);
  EXPECT_EQ(TopPanel(), "GamePanel");
}

TEST_F(LevelList, TheTutorialsClickReachesLevel0AndABoxWithoutItsPageStaysShut) {
  Boot();
  Home()->CallBack();  // a click on the last entry: level 0
  EXPECT_EQ(GameManager::instance->mStatus, GameStatus::playing);
  EXPECT_EQ(GameManager::instance->levelIndex, 0);

  // An entry that is not under a home page: it logs and leaves its box alone.
  Harness lone;
  lone.Boot();
  GameObject* go = GameObject::Create("stray");
  auto* stray = go->AddComponent<LevelListItem>();
  stray->index = 7;
  lone.Frames(1);
  stray->OpenBox();
  EXPECT_TRUE(lone.Logged("no home panel four levels up"));
  EXPECT_EQ(PlayerPrefs::GetInt("Ostrel_Level_Box_7", 0), 0);
}

// Each entry's preview plays its element's showcase around the hero, one at a time.
TEST_F(LevelList, APreviewShowsItsElementAroundTheHero) {
  Boot();
  GameObject* mask = Find("Canvas/UIMask");
  auto copies = [this](const std::string& name) {
    int n = 0;
    for (Transform* t : h.scene().roots())
      if (t->gameObject()->name() == name && !t->gameObject()->destroyed()) ++n;
    return n;
  };
  // On screen at level 0: a real tap.
  ASSERT_TRUE(h.Tap(Entry(2) + "/button_ShowSkill"));
  EXPECT_TRUE(mask->activeSelf());
  EXPECT_EQ(copies("Ice_Spike(Clone)"), 3);  // the first spike of each of the three fans
  ASSERT_TRUE(h.Tap(Entry(2) + "/button_ShowSkill"));
  EXPECT_EQ(copies("Ice_Spike(Clone)"), 3) << "a second press while the mask is up";
  h.Seconds(5.1f);
  ASSERT_FALSE(mask->activeSelf());

  const struct {
    int entry;
    const char* copy;
  } previews[] = {{5, "Fire_RockExplosion(Clone)"},
                  {8, "Poison_Boom(Clone)"},
                  {11, "Thunder(Clone)"},
                  {14, "Wind(Clone)"}};
  for (const auto& p : previews) {
    SCOPED_TRACE(p.entry);
    Item(p.entry)->button_ShowSkill->Press();
    EXPECT_TRUE(mask->activeSelf());
    h.Frames(1);
    EXPECT_GE(copies(p.copy), 1);
    h.Seconds(5.1f);  // the blend ends at 2.5 s, the effects go at 5 s
    EXPECT_EQ(copies(p.copy), 0);
    EXPECT_FALSE(mask->activeSelf());
  }
  GameObject* shield = PlayerController::instance->shield.get();
  ASSERT_NE(shield, nullptr);
  Item(17)->button_ShowSkill->Press();
  EXPECT_TRUE(shield->activeSelf());
}

// A marker of the arena, moved around the hero.
class MarkerLabels : public HomeTest {
 protected:
  void SetUp() override {
    Boot();
    marker = Find("TargetLevel_3")->GetComponent<Map>();
    hero = PlayerController::instance->transform()->position();
  }
  void Place(float distance) {
    marker->transform()->position(hero + Vector3(0.0f, 0.0f, distance));
    h.Frames(1);
  }
  Map* marker = nullptr;
  Vector3 hero;
};

TEST_F(MarkerLabels, ANearMarkerShowsItsScaledLabelAndAFarOneGivesItBack) {
  struct Case {
    float distance;
    bool shown;
  };
  for (const Case c : {Case{10.0f, true}, Case{16.0f, true}, Case{501.0f, false}}) {
    SCOPED_TRACE(c.distance);
    Place(c.distance);
    LevelUI* label = marker->levelUI.get();
    ASSERT_EQ(label != nullptr, c.shown);
    if (!c.shown) continue;
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text_Level->text(), "Lv.4");
    const float scale = (510.0f - c.distance) / 500.0f * 1.5f;
    EXPECT_NEAR(label->transform()->localScale().x, scale, 1e-3f);
  }
  // The label went back to the pool and is handed out again.
  ASSERT_EQ(LevelUIManager::_instance->levelUIs.size(), 1u);
  Place(20.0f);
  EXPECT_TRUE(LevelUIManager::_instance->levelUIs.empty());
  EXPECT_NE(marker->levelUI.get(), nullptr);
}

TEST_F(MarkerLabels, ALockedLevelsLabelHasTheLockedLookAndADoubleHideHandsOutOneLabel) {
  Place(10.0f);
  LevelUI* label = marker->levelUI.get();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->Unlock->activeSelf());  // level 3 with Game_Level 0
  EXPECT_EQ(label->image_Back->color(), LevelUIManager::_instance->locked);
  Place(600.0f);
  label->Hide();  // hidden once more by someone else
  EXPECT_EQ(LevelUIManager::_instance->levelUIs.size(), 1u);
  LevelUI* a = LevelUIManager::_instance->GetUI(1, false);
  LevelUI* b = LevelUIManager::_instance->GetUI(2, false);
  EXPECT_NE(a, b);
  EXPECT_FALSE(b->Unlock->activeSelf());
  EXPECT_EQ(b->text_Level->text(), "Lv.3");
}

}  // namespace
}  // namespace swarm::test
