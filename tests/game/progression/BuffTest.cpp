#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/progression/BuffItem.h"
#include "game/progression/BuffManager.h"
#include "game/progression/BuffPanel.h"
#include "game/progression/CombineIconsTool.h"
#include "game/progression/DropBuff.h"
#include "game/progression/ShowBuffPanel.h"
#include "game/services/AdManager.h"
#include "game/services/UploadTool.h"
#include "game/services/VideoAdEnum.h"
#include "game/skills/MagnetRing.h"
#include "game/skills/PlayerMessage.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"
#include "game/skills/SkillReleaser.h"
#include "tests/game/progression/BattleFixture.h"

namespace swarm::test {
namespace {

constexpr const char* kBuffPanel = "Canvas/BuffPanel(Clone)";
constexpr const char* kShowBuff = "Canvas/ShowBuffPanel(Clone)";
constexpr int kMagnet = static_cast<int>(VideoAdEnum::BUFF_Magnet);
constexpr int kCoin = static_cast<int>(VideoAdEnum::BUFF_Coin);
constexpr int kAttack = static_cast<int>(VideoAdEnum::BUFF_Attack);

class BuffTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    buffs = BuffManager::instance;
    ASSERT_NE(buffs, nullptr);
    spawner = EnemySpwan::instance;
    ASSERT_NE(spawner, nullptr);
    // No monsters: the life figures below are the buffs' alone.
    spawner->StopCreat();
  }

  // A capsule of `buff` as an elite leaves one, at `position`.
  DropBuff* Capsule(int buff, const Vector3& position) {
    spawner->buffItem = buff;
    const Prefab* prefab = Resources::LoadPrefab("Drop/Buff");
    EXPECT_NE(prefab, nullptr);
    GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, position,
                                                          Quaternion::identity());
    return go->GetComponent<DropBuff>();
  }

  // The video of `purpose` completed (every subscriber hears it, as from the ad wrapper).
  static void Complete(int purpose) { AdManager::_instance->RewardVideoComplete.Invoke(purpose); }

  BuffPanel* Panel() { return h.Find(kBuffPanel)->GetComponent<BuffPanel>(); }

  // Ages the run by `seconds` without stepping: the spawner's clock started that much earlier.
  void Age(float seconds) { spawner->GameTimer -= seconds; }

  BuffManager* buffs = nullptr;
  EnemySpwan* spawner = nullptr;
};

TEST_F(BuffTest, GetIconsNamesTheIconOfEveryPurpose) {
  for (int tp = -1; tp <= kVideoAdEnumCount + 1; ++tp) {
    int expected = 0;
    if (tp == kMagnet) expected = 1;
    if (tp == kCoin) expected = 2;
    if (tp >= 16 && tp <= 21) expected = tp - 13;
    if (tp == static_cast<int>(VideoAdEnum::BUFF_HitBack)) expected = 9;
    EXPECT_EQ(BuffManager::IconIndex(tp), expected) << tp;
    EXPECT_EQ(buffs->GetIcons(tp), buffs->icons[static_cast<std::size_t>(expected)]) << tp;
  }
  EXPECT_EQ(buffs->icons.size(), 10u);
}

// Switching a buff on counts it in the player's store; the magnet button is offered only once
// the random-box tutorial is done and while the magnet is off.
TEST_F(BuffTest, MagnetAndCoinCountTheirUseAndShowTheirButtons) {
  BuffItem* magnet = buffs->ButtonOf(kMagnet);
  BuffItem* coin = buffs->ButtonOf(kCoin);
  ASSERT_TRUE(magnet && coin);
  PlayerPrefs::SetInt(BuffManager::kRandomBoxGuideKey, 0);  // the harness plays a returning player
  buffs->Magnet(false);
  EXPECT_FALSE(magnet->gameObject()->activeSelf()) << "tutorial not done";
  PlayerPrefs::SetInt(BuffManager::kRandomBoxGuideKey, 1);
  buffs->Magnet(false);
  EXPECT_TRUE(magnet->gameObject()->activeSelf());

  buffs->Magnet(true);
  buffs->Coin(true);
  buffs->Magnet(true);
  EXPECT_EQ(SetInfo::MagnetCount(), 2);
  EXPECT_EQ(SetInfo::DoubleCoinCount(), 1);
  EXPECT_TRUE(buffs->magnet && buffs->doubleCoin);
  EXPECT_EQ(buffs->getCoinBuff(), 2);
  EXPECT_FALSE(magnet->gameObject()->activeSelf());
  EXPECT_FALSE(coin->gameObject()->activeSelf());

  // The magnet going off cleans its button.
  magnet->AddBuffTimer(180.0f);
  buffs->Magnet(false);
  EXPECT_EQ(magnet->doubleBuff, 1);
  EXPECT_TRUE(magnet->gameObject()->activeSelf());
  buffs->Coin(false);
  EXPECT_EQ(buffs->getCoinBuff(), 1);
  EXPECT_TRUE(coin->gameObject()->activeSelf());
  EXPECT_EQ(SetInfo::DoubleCoinCount(), 1);
}

// A button's own completed video starts its buff, whoever asked for the video; nothing counts
// it down, and a running buff's button does nothing.
TEST_F(BuffTest, ButtonsStartTheirBuffOnTheirOwnVideoAndRunToTheRunsEnd) {
  struct Case {
    int mtype;
    float timer;
  };
  const Case cases[] = {{kAttack, 180.0f},
                        {kCoin, 180.0f},
                        {kMagnet, 180.0f},
                        {static_cast<int>(VideoAdEnum::BUFF_Life), 0.5f},
                        {static_cast<int>(VideoAdEnum::BUFF_HitBack), 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mtype);
    BuffItem* item = buffs->ButtonOf(c.mtype);
    if (!item) {  // the scene's row has no life or knock-back button: one made like it
      GameObject* go = GameObject::Create("extra");
      item = go->AddComponent<BuffItem>();
      item->mtype = c.mtype;
    }
    Complete(static_cast<int>(VideoAdEnum::DROP_DOUBLE));
    EXPECT_EQ(item->doubleBuff, 1);
    Complete(c.mtype);
    EXPECT_FLOAT_EQ(item->timer, c.timer);
    EXPECT_EQ(item->doubleBuff, 2);
    EXPECT_FALSE(item->gameObject()->activeSelf());
  }
  EXPECT_EQ(buffs->getAttackBuff(), 2);
  h.Seconds(200.0f);
  EXPECT_EQ(buffs->getAttackBuff(), 2) << "no countdown";

  BuffItem* attack = buffs->ButtonOf(kAttack);
  attack->gameObject()->SetActive(true);
  ASSERT_TRUE(h.Tap("Canvas/BuffManager/buff_0"));
  EXPECT_NE(TopName(), "ShowBuffPanel(Clone)") << "its buff runs";

  // The run's end cleans every button.
  gm->ToHome();
  h.Frames(2);
  EXPECT_EQ(buffs->getAttackBuff(), 1);
  EXPECT_EQ(buffs->transform()->localScale(), Vector3::zero());
}

// The magnet: every orb flies once it is 1 s old, wherever it lies, and the pick-up ring
// doubles while the magnet buff runs.
TEST_F(BuffTest, TheMagnetButtonsFreeClaimAndTheRing) {
  BuffItem* magnet = buffs->ButtonOf(kMagnet);
  ASSERT_TRUE(magnet->isFree) << "the scene's magnet button starts free";
  magnet->gameObject()->SetActive(true);
  ASSERT_TRUE(h.Tap("Canvas/BuffManager/buff_1"));
  ASSERT_EQ(TopName(), "ShowBuffPanel(Clone)");
  EXPECT_FALSE(h.Find(std::string(kShowBuff) + "/bg/button_Video")->activeSelf());
  EXPECT_TRUE(buffs->Free);
  ASSERT_TRUE(h.Tap(std::string(kShowBuff) + "/bg/button_Clam"));
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_TRUE(buffs->magnet);
  EXPECT_FALSE(magnet->isFree);

  MagnetRing* ring = MagnetRing::_instance;
  ASSERT_NE(ring, nullptr);
  PressScreen();
  magnet->AddBuffTimer(180.0f);
  EXPECT_FLOAT_EQ(ring->ring->transform()->localScale().x, 4.0f * PlayerMessage::PickRange());
}

// Bought with a video from the explanation panel: the video's completion switches the buff on
// and closes the panel; the level record reports both flags.
TEST_F(BuffTest, TheExplanationPanelSellsDoubleCoinsForAVideo) {
  LoadVideo();
  BuffItem* coin = buffs->ButtonOf(kCoin);
  coin->gameObject()->SetActive(true);
  EXPECT_NE(UploadTool::LevelRecord().find(",0,false,"), std::string::npos);
  ASSERT_TRUE(h.Tap("Canvas/BuffManager/buff_2"));
  ASSERT_EQ(TopName(), "ShowBuffPanel(Clone)");
  EXPECT_FALSE(h.Find(std::string(kShowBuff) + "/bg/button_Clam")->activeSelf());
  ASSERT_TRUE(h.Tap(std::string(kShowBuff) + "/bg/button_Video"));
  h.Seconds(1.5f);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  EXPECT_TRUE(buffs->doubleCoin);
  EXPECT_EQ(coin->doubleBuff, 2);
  buffs->Magnet(true);
  EXPECT_NE(UploadTool::LevelRecord().find(",1,true,"), std::string::npos);
}

// The capsule's icon follows it for 1 s, then flies in at 1.6 × frame time and opens the buff
// panel once at 0.9 (0.5625 s later); the capsule then goes back to the pool.
TEST_F(BuffTest, ACapsuleOpensItsPanelOnceAtNineTenths) {
  DropBuff* capsule = Capsule(EnemySpwan::kBuffLife, hero->transform()->position());
  h.Frames(1);
  Image* icon = capsule->target.get();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "Canvas");
  EXPECT_EQ(icon->sprite(), buffs->icons[0]);
  // The icon sits on the capsule's screen point.
  Vector2 shown;
  ASSERT_TRUE(RectTransformUtility::ScreenCenter(icon->gameObject(), shown));
  const Vector3 screen = Camera::main()->WorldToScreenPoint(capsule->transform()->position());
  EXPECT_NEAR(shown.x, screen.x, 1.0f);
  EXPECT_NEAR(shown.y, screen.y, 1.0f);
  h.Seconds(1.5f);
  // Flying in: towards 100 units above the screen's middle.
  ASSERT_TRUE(RectTransformUtility::ScreenCenter(icon->gameObject(), shown));
  const float middle = static_cast<float>(Screen::height()) * 0.5f;
  EXPECT_NEAR(shown.x, static_cast<float>(Screen::width()) * 0.5f, 1.0f);
  EXPECT_GT(shown.y, middle);
  EXPECT_LT(shown.y, middle + 100.0f);
  EXPECT_TRUE(capsule->autoFly);
  EXPECT_LT(capsule->movetimer, DropBuff::kOpenAt);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
  h.Seconds(0.1f);
  EXPECT_EQ(TopName(), "BuffPanel(Clone)");
  int onStack = 0;
  for (const auto& p : UIManager::Instance().panelStac)
    onStack += p->gameObject()->name() == "BuffPanel(Clone)";
  EXPECT_EQ(onStack, 1);
  h.Frames(2);
  EXPECT_FALSE(capsule->gameObject()->activeSelf());
  EXPECT_EQ(icon->transform()->parent(), capsule->transform());
}

// Two capsules reaching 0.9 in the same frame (an elite and the boss dying together): the
// second waits for the first panel to close and then opens its own; no reward is lost.
TEST_F(BuffTest, ASecondCapsuleWaitsForTheFirstPanel) {
  Age(30.0f);
  hero->curryHp = 100;
  DropBuff* first = Capsule(EnemySpwan::kBuffLife, Vector3(1, 0, 0));
  DropBuff* second = Capsule(EnemySpwan::kBuffLife, Vector3(-1, 0, 0));
  h.Seconds(1.7f);
  ASSERT_EQ(TopName(), "BuffPanel(Clone)");
  EXPECT_TRUE(first->openPage);
  EXPECT_FALSE(second->openPage);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  ASSERT_TRUE(h.Tap(std::string(kBuffPanel) + "/bg/button_goon"));
  EXPECT_EQ(hero->curryHp, 100 + 160);
  h.Frames(2);
  EXPECT_EQ(TopName(), "BuffPanel(Clone)");
  EXPECT_TRUE(second->openPage);
  ASSERT_TRUE(h.Tap(std::string(kBuffPanel) + "/bg/button_goon"));
  EXPECT_EQ(hero->curryHp, 100 + 320);
}

// The end of the run takes the capsule and the icon it lent to the canvas with it.
TEST_F(BuffTest, TheRunsEndTakesACapsuleWithItsIcon) {
  DropBuff* capsule = Capsule(16, Vector3(2, 0, 2));
  h.Frames(1);
  const Handle<Image> icon = capsule->target;
  ASSERT_EQ(icon->transform()->parent()->gameObject()->name(), "Canvas");
  gm->ToHome();
  h.Frames(2);
  EXPECT_EQ(icon.get(), nullptr);
  EXPECT_EQ(TopName(), "HomePanel(Clone)");
}

// The buff panel: nothing on continue in the run's first 15 s; later the small reward; the
// video's big reward, with total_doubleattack + 2.
TEST_F(BuffTest, TheBuffPanelsRewardsByAgeAndVideo) {
  struct Case {
    int buff;
    float age;
    bool video;
    int hp;       // life after it, from 100 of 800
    float trial;  // seconds of skill 117 lent
    const char* goon;
  };
  const Case cases[] = {
      {15, 5.0f, false, 100, 0.0f, "No, thanks"}, {15, 30.0f, false, 260, 0.0f, "+20%"},
      {15, 5.0f, true, 500, 0.0f, "No, thanks"},  {17, 5.0f, false, 100, 0.0f, "No, thanks"},
      {17, 30.0f, false, 100, 20.0f, "20s"},      {17, 30.0f, true, 100, 60.0f, "20s"},
  };
  BuffPanel* panel = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.buff) + (c.video ? " video" : "") + " at " +
                 std::to_string(c.age));
    hero->curryHp = 100;
    const int attacks = gm->total_doubleattack;
    spawner->GameTimer = Time::time() - c.age;
    spawner->buffItem = c.buff;
    ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::BuffPanel));
    panel = Panel();
    EXPECT_EQ(panel->buttonFreeLabel->text(), c.goon);
    EXPECT_EQ(panel->iconsTool->gameObject()->activeSelf(), c.buff != 15);
    if (c.video)
      Complete(c.buff);
    else
      ASSERT_TRUE(h.Tap(std::string(kBuffPanel) + "/bg/button_goon"));
    EXPECT_EQ(TopName(), "GamePanel(Clone)");
    EXPECT_EQ(hero->curryHp, c.hp);
    EXPECT_EQ(gm->total_doubleattack, attacks + (c.video ? 2 : 0));
    float lent = 0.0f;
    for (const SkillReleaser* r : hero->TempReleasers)
      if (r && r->skilldata2 && r->skilldata2->SkillID == 117) lent += r->tryUsTimer;
    EXPECT_FLOAT_EQ(lent, c.trial);
    for (SkillReleaser* r : hero->TempReleasers)
      if (r) r->AddTryTimer(-1e6f);
    h.Frames(2);
    PressScreen();
  }
  // A completion for another purpose, or while the panel is closed, does nothing.
  hero->curryHp = 100;
  Complete(15);
  EXPECT_EQ(hero->curryHp, 100);
}

// The recipe of the six unique skills, hidden for any other purpose.
TEST_F(BuffTest, TheRecipeShowsForTheSixUniqueSkills) {
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::BuffPanel));
  CombineIconsTool* tool = Panel()->iconsTool;
  for (int purpose = 14; purpose <= 23; ++purpose) {
    SCOPED_TRACE(purpose);
    tool->SetCombine(purpose);
    const bool unique = purpose >= 16 && purpose <= 21;
    ASSERT_EQ(tool->gameObject()->activeSelf(), unique);
    if (!unique) continue;
    const SkillMsg2* skill = SkillMessage::GetMagicBuyID(100 + purpose);
    EXPECT_EQ(tool->image_R->sprite(), "Skill/" + skill->IconName());
    for (std::size_t i = 0; i < 2; ++i) {
      const SkillMsg2* term = SkillMessage::GetMagicBuyID(skill->termID[i]);
      EXPECT_EQ(tool->image_L[i]->sprite(), "Skill/" + term->IconName());
      EXPECT_EQ(tool->text_L[i]->text(), "Lv." + std::to_string(term->combinesLevel));
      EXPECT_FALSE(tool->lock_L[i]->activeSelf());
    }
  }
}

// The tutorial's magnet page: two pages, and a claim that switches the magnet on for free.
TEST_F(BuffTest, TheTutorialsBuffPageGivesItsBuff) {
  const std::string page = "Canvas/ShowBuffGuide(Clone)/bg";
  ASSERT_TRUE(UIManager::Instance().PushPanel(UIPanelType::ShowBuffGuide));
  EXPECT_TRUE(h.Find(page + "/page_0")->activeSelf());
  EXPECT_FALSE(h.Find(page + "/page_1")->activeSelf());
  EXPECT_EQ(h.Find(page + "/page_0/text_Name")->GetComponent<Text>()->text(), "Magnet");
  ASSERT_TRUE(h.Tap(page + "/page_0/button_show2"));
  EXPECT_TRUE(h.Find(page + "/page_1")->activeSelf());
  ASSERT_TRUE(h.Tap(page + "/button_Clam"));
  EXPECT_TRUE(buffs->magnet);
  EXPECT_EQ(SetInfo::MagnetCount(), 1);
  EXPECT_EQ(TopName(), "GamePanel(Clone)");
}

// The buff row belongs to the run: shown on the battle screen, hidden (scale 0) at home.
TEST_F(BuffTest, TheRowIsShownForARunAndHiddenAtHome) {
  EXPECT_EQ(buffs->transform()->localScale(), Vector3::one());
  EXPECT_EQ(gm->buffPanel.get(), buffs->gameObject());
  gm->ToHome();
  h.Frames(1);
  EXPECT_EQ(buffs->transform()->localScale(), Vector3::zero());
  for (BuffItem* item : buffs->buffs) EXPECT_FALSE(item->gameObject()->activeSelf());
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.25f);
  EXPECT_EQ(buffs->transform()->localScale(), Vector3::one());
  for (BuffItem* item : buffs->buffs) EXPECT_TRUE(item->gameObject()->activeSelf());
}

}  // namespace
}  // namespace swarm::test
