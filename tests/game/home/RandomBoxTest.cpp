/*
 * Covers the treasure box offered during a run: which skill it draws, how it is labelled, when its
 * button shows, and how videos turn into skill levels. The drawing and label rules are tested as
 * plain functions without a scene. The other tests play a real run, where the button follows play
 * time and a loaded video, and the panel grants one level for the box and another for the double.
 * The tutorial fixture starts from an unseen box and follows the free box through to the magnet.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/home/GuideTool.h"
#include "game/progression/BuffManager.h"
#include "game/home/RandomBoxButton.h"
#include "game/home/RandomBoxDraw.h"
#include "game/home/RandomBoxGuide.h"
#include "game/home/RandomBoxPanel.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillItem.h"
#include "game/skills/SkillMsg2.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kButton = "Canvas/RandomBoxButton/button_Show";
constexpr const char* kBox = "Canvas/RandomBoxPanel(Clone)/frame";

// The draw is first clamped to the last offer: 2 among two offers becomes index 1 and picks b,
// where wrapping round would pick a. If the heal, id 113, is then hit, the next offer is taken,
// going from the end back to the start. The heal is returned only when nothing else is offered.
TEST(RandomBoxPick, DrawsAmongTheOffersThereAreAndTheHealGivesWay) {
  SkillMsg2 a, b, heal;
  a.SkillID = 101;
  b.SkillID = 102;
  heal.SkillID = 113;
  using Offer = std::vector<SkillMsg2*>;
  const struct {
    const char* what;
    Offer offer;
    int draw;
    SkillMsg2* expected;
  } cases[] = {
      {"an ordinary skill", {&a, &b, &heal}, 1, &b},
      {"the heal gives way to the next", {&heal, &a, &b}, 0, &a},
      {"from the third back to the first", {&a, &b, &heal}, 2, &a},
      {"two offers", {&heal, &b}, 0, &b},
      {"a draw beyond the offers is brought into range", {&a, &b}, 2, &b},
      {"a single heal is all there is", {&heal}, 0, &heal},
      {"no offer, no skill", {}, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RandomBoxDraw::Pick(c.offer, c.draw), c.expected);
  }
}

// The card shows the level the skill will reach, and a level below zero counts as zero, so -1 and
// 0 both read "Lv.1" while 2 reads "Lv.3". The button states the total after doubling: two levels,
// or twice the percentage for 113 and 114.
TEST(RandomBoxPick, LabelsTheCardAndTheDoubleButton) {
  const struct {
    int id, level;
    const char* card;
    const char* button;
  } cases[] = {{101, -1, "Lv.1", "LV +2"}, {101, 0, "Lv.1", "LV +2"}, {102, 2, "Lv.3", "LV +2"},
               {114, 1, "+10%", "+20%"},   {113, -1, "+20%", "+40%"}, {200, 4, "+200", "LV +2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(RandomBoxDraw::CardLabel(c.id, c.level), c.card);
    EXPECT_EQ(std::string(RandomBoxDraw::ButtonLabel(c.id)), c.button);
  }
}

// A run that goes on as long as the test needs: no death, and no kill (so no level-up) unless the
// test gives one.
class RandomBox : public ServicesTest {
 protected:
  void SetUp() override {
    Boot();
    TestManager::wudi = true;
    TestManager::playerAttack = 0.0f;
  }
  float Scale() { return h.Find(kButton)->transform()->localScale().x; }
  // The panel is looked up by type, whether or not it is on top. The static cast checks nothing at
  // run time, so the key and the class must stay matched.
  RandomBoxPanel* Panel() {
    return static_cast<RandomBoxPanel*>(
        UIManager::Instance().panelDict[UIPanelType::RandomBoxPanel].get());
  }
  // One level-up of the run, its first card taken and play resumed.
  void LevelUp() {
    // Adds just the experience still missing, so the run gains a single level whatever it had
    // collected before.
    gm->AddExp(gm->GetMaxExp() - gm->Experience);
    Run(1.0f);
    ASSERT_TRUE(h.Tap("Canvas/NewLevelUpPanel(Clone)/skillPanel/items_0"));
    Run(0.3f);
    PressScreen();
  }
};

TEST_F(RandomBox, OfferedForSixtySecondsThenWithdrawnForThirtyWhileAVideoIsReady) {
  LoadRewarded();
  StartRun();
  const struct {
    float at;
    float scale;
  } rhythm[] = {{1, 1}, {58, 1}, {62, 0}, {88, 0}, {92, 1}, {148, 1}, {152, 0}};
  float now = 0.0f;
  for (const auto& r : rhythm) {
    // The table holds absolute times, while Run takes a duration, so only the difference from the
    // last sample is played.
    Run(r.at - now);
    now = r.at;
    EXPECT_EQ(Scale(), r.scale) << "at " << r.at << " s";
  }
  // Home: the button goes; the next run starts its rhythm afresh.
  gm->ToHome();
  Run(0.5f);
  EXPECT_FALSE(h.Find(kButton)->activeSelf());
}

TEST_F(RandomBox, WithoutAVideoOrBeforeItsTutorialItStaysHidden) {
  StartRun();
  Run(1.0f);
  // During a run the button object stays active and is hidden by a scale of zero, so tests must
  // read the scale and not the active flag.
  EXPECT_TRUE(h.Find(kButton)->activeSelf());
  EXPECT_EQ(Scale(), 0.0f) << "no video loaded";
  RandomBoxButton::instance->show = false;
  LoadRewarded();
  EXPECT_EQ(Scale(), 0.0f) << "the tutorial has not shown the box yet";
}

TEST_F(RandomBox, AVideoOpensTheBoxForOneLevelAndASecondVideoGivesAnother) {
  StartRun();
  RandomBoxButton::instance->ShowBoxPanel();
  Run(0.2f);
  RandomBoxPanel* box = Panel();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->skill, nullptr);
  const int id = box->skill->SkillID;
  // The heal gives way whenever there is another offer, and at the start of a run there is one.
  EXPECT_NE(id, 113);
  PlayerController* hero = PlayerController::instance;
  // Read before any video plays, as every later level is compared with it. A skill not yet held
  // has a negative level and goes to 1, then 2; one at level 2 goes to 3, then 4.
  const int before = hero->GetSkillLevel(id);
  EXPECT_EQ(box->item->text_msg->text(), RandomBoxDraw::CardLabel(id, before));
  EXPECT_EQ(box->text_Button->text(), RandomBoxDraw::ButtonLabel(id));

  // A failed video leaves the box shut with its buttons back.
  LoadRewarded(AdScript{AdOutcome::FailsToDisplay, 0.5f});
  ASSERT_TRUE(h.Tap(std::string(kBox) + "/button_Video"));
  Run(1.0f);
  EXPECT_TRUE(box->button_Video->gameObject()->activeSelf());
  EXPECT_TRUE(box->button_CLose->gameObject()->activeSelf());
  // The failed video must not have granted anything, or the count below would start one level too
  // high.
  EXPECT_EQ(hero->GetSkillLevel(id), before);

  LoadRewarded();
  const int opened = SetInfo::RandoBoxCount();
  ASSERT_TRUE(h.Tap(std::string(kBox) + "/button_Video"));
  Run(3.0f);
  EXPECT_EQ(SetInfo::RandoBoxCount(), opened + 1);
  EXPECT_EQ(gm->ad_total_treasure, 1);
  EXPECT_EQ(hero->GetSkillLevel(id), before < 0 ? 1 : before + 1);
  ASSERT_TRUE(box->button_Double->gameObject()->activeSelf());

  LoadRewarded();
  ASSERT_TRUE(h.Tap(std::string(kBox) + "/button_Double"));
  Run(3.0f);
  EXPECT_EQ(hero->GetSkillLevel(id), before < 0 ? 2 : before + 2);
  EXPECT_EQ(SetInfo::RandoBoxCount(), opened + 1) << "the double video is no box";
  ASSERT_TRUE(h.Tap(std::string(kBox) + "/button_Clam"));
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
}

// A player who has not seen the box: 30 s of play after the run's first level-up, and 15 s more
// for each later one, then the free box; 20 s of play after it, the magnet.
class RandomBoxTutorial : public RandomBox {
 protected:
  void SetUp() override {
    // Has to be stored before the base SetUp boots the game, so that start-up finds the tutorial
    // still to be done.
    h.store().Put(GuideTool::kRandomBoxKey, PrefValue::Int(0));
    RandomBox::SetUp();
    StartRun();
  }
};

TEST_F(RandomBoxTutorial, WaitsThirtySecondsOfPlayPlusFifteenForEachLaterLevelUp) {
  LevelUp();
  LevelUp();
  LevelUp();
  // 30 for the first level-up plus 15 for each of the two later ones.
  EXPECT_EQ(RandomBoxButton::instance->wait_, 60);
  // A pause does not count.
  ASSERT_TRUE(h.Tap("Canvas/GamePanel(Clone)/button_Push"));
  Run(30.0f);
  UIManager::Instance().PopPanel();
  PressScreen();
  // About 3 s were played through the level-ups.
  Run(55.0f);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  Run(3.0f);
  EXPECT_EQ(TopName(), "RandomBoxGuide(Clone)");
}

TEST_F(RandomBoxTutorial, TheFreeBoxGrantsItsSkillThenTheMagnetEndsTheTutorial) {
  LevelUp();
  // One level-up means a wait of 30 s, so 31 s is enough to bring up the guide.
  Run(31.0f);
  ASSERT_EQ(TopName(), "RandomBoxGuide(Clone)");
  EXPECT_TRUE(RandomBoxButton::instance->show);
  const std::string page = "Canvas/RandomBoxGuide(Clone)";
  ASSERT_TRUE(h.Tap(page + "/page_0/frame/button_start"));
  EXPECT_FALSE(h.Find(page + "/page_0")->activeSelf());
  auto* guide = static_cast<RandomBoxGuide*>(UIManager::Instance().TopPanel());
  ASSERT_NE(guide->skill, nullptr);
  const int id = guide->skill->SkillID;
  const int before = PlayerController::instance->GetSkillLevel(id);
  // No rewarded video is loaded in this test, so the level has to be granted without one.
  ASSERT_TRUE(h.Tap(page + "/page_1/button_Video"));
  Run(1.0f);
  EXPECT_EQ(PlayerController::instance->GetSkillLevel(id), before < 0 ? 1 : before + 1);
  ASSERT_TRUE(h.Tap(page + "/page_1/button_Clam"));
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  PressScreen();
  // The tutorial is not marked as done when the free box closes, only once the magnet step is
  // reached.
  EXPECT_EQ(PlayerPrefs::GetInt(GuideTool::kRandomBoxKey), 0);
  ASSERT_NE(BuffManager::instance, nullptr);
  EXPECT_FALSE(BuffManager::instance->magnet);
  // One second past the 20 s wait. PressScreen above resumed play, without which this time would
  // not count.
  Run(21.0f);
  EXPECT_EQ(TopName(), "ShowBuffGuide(Clone)");
  EXPECT_EQ(PlayerPrefs::GetInt(GuideTool::kRandomBoxKey), 1);
  EXPECT_TRUE(BuffManager::instance->magnet);  // the tutorial's end switches the magnet on
}

}  // namespace
}  // namespace swarm::test
