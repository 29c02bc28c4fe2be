#include <gtest/gtest.h>

#include "apps/sim/AutoBot.h"
#include "engine/anim/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle_ui/WinPanel.h"
#include "game/devtools/TestManager.h"
#include "game/devtools/TestSkillItem.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillManager.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

using sim::AutoBot;

TEST(AutoBotTest, CardScoresFollowTheWrittenRule) {
  const struct {
    int id, level;
    float life;
    int expected;
  } cases[] = {{116, -1, 1.0f, 100}, {121, 2, 1.0f, 100}, {113, -1, 0.4f, 90},
               {113, -1, 0.9f, 1},   {100, 3, 1.0f, 70},  {101, 2, 1.0f, 48},
               {101, -1, 1.0f, 30},  {200, -1, 1.0f, 2},  {114, -1, 1.0f, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(AutoBot::CardScore(c.id, c.level, c.life), c.expected) << c.id;
}

// A minute of level 0 played by the bot on the real scene: it gets past the tap-to-continue,
// keeps the run going, takes a card at every level-up and records what the hero received.
TEST(AutoBotTest, PlaysARunTakingACardAtEveryLevelUp) {
  test::Harness h;
  h.Boot(3);
  GameManager* gm = GameManager::instance;
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.25f);
  AutoBot bot(*Scene::current());
  const float start = Time::time();
  int frames = 0;
  while (Time::time() - start < 60.0f && frames < 20000 && !gm->gameOver) {
    bot.Step();
    h.Frames(1);
    ++frames;
  }
  EXPECT_EQ(gm->mStatus, GameStatus::playing);
  EXPECT_GE(gm->level, 1);  // a minute of play levels up at least once
  EXPECT_EQ(gm->needToUpdateLevel, 0);
  // The default weapon, then one skill per level-up (combined skills may add more).
  ASSERT_GE(bot.taken().size(), static_cast<std::size_t>(1 + gm->level));
  EXPECT_EQ(bot.taken()[0].id, 100);
  EXPECT_EQ(bot.taken()[0].level, 1);
  EXPECT_EQ(PlayerController::instance->currySkills.size(), bot.taken().size());
}

// At a run's end the bot, which watches no ads, lets the revive offer run out and takes the
// plain payout; the game is then back home with the run's coins stored.
TEST(AutoBotTest, TakesThePlainPayoutAndGoesHome) {
  test::Harness h;
  h.Boot(3);
  GameManager* gm = GameManager::instance;
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.25f);
  AutoBot bot(*Scene::current());
  for (int i = 0; i < 30; ++i) {
    bot.Step();
    h.Frames(1);
  }
  PlayerController* hero = PlayerController::instance;
  ASSERT_EQ(gm->mStatus, GameStatus::playing);
  const int stored = SetInfo::Coin_Count();
  hero->Coin_Count(70);
  hero->TakeDamage(hero->curryHp + 1);
  int frames = 0;
  while (frames < 60 * 20 && gm->mStatus != GameStatus::idle) {
    bot.Step();
    h.Frames(1);
    ++frames;
  }
  EXPECT_EQ(gm->mStatus, GameStatus::idle);
  EXPECT_EQ(SetInfo::Coin_Count(), stored + 70);
  const auto* settlement =
      dynamic_cast<WinPanel*>(UIManager::Instance().panelDict[UIPanelType::WinPanel].get());
  ASSERT_NE(settlement, nullptr);
  EXPECT_TRUE(settlement->paid);
  EXPECT_FALSE(settlement->showVideo);
  // 2 s to the revive offer, its 8 s, 2.5 s after the payout: well under 20 s.
  EXPECT_GT(frames, 60 * 12);
}

// The bot on level 0 with the test skill list: the swords (100), chain lightning (104) and the
// lightning coil (105) at the levels that combine, and after a minute the thunder aura (116)
// that replaces the two. Each thunder skill lands killing blows, and the kills by source add up.
TEST(AutoBotTest, TheThunderSkillsOfTheTestListEachKill) {
  test::Harness h;
  h.Boot(3);
  TestManager* tuning = TestManager::instance;
  ASSERT_NE(tuning, nullptr);
  tuning->ShowPanel();
  for (const auto& [id, level] : {std::pair{100, 1}, std::pair{104, 3}, std::pair{105, 3}}) {
    ASSERT_TRUE(h.Tap("Canvas/TestPanel/button_AddSkill"));
    tuning->skillItems.back()->SetItem(id, level);
  }
  tuning->HidePanel();
  // No skill boxes: the hero fights with the listed skills alone.
  TestManager::DropBox = false;
  GameManager* gm = GameManager::instance;
  ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
  h.Seconds(0.25f);
  AutoBot bot(*Scene::current());
  auto play = [&](float seconds) {
    const float start = Time::time();
    while (Time::time() - start < seconds && !gm->gameOver) {
      bot.Step();
      h.Frames(1);
    }
  };
  play(60.0f);
  PlayerController* hero = PlayerController::instance;
  EXPECT_EQ(hero->GetSkillLevel(104), 3);
  EXPECT_EQ(hero->GetSkillLevel(105), 3);
  hero->AddMagic(SkillManager::_instance->GetSkillByID(116));
  play(60.0f);
  ASSERT_FALSE(gm->gameOver);
  const SpawnRecord& record = EnemySpwan::instance->record;
  for (int id : {104, 105, 116}) {
    const auto it = record.killsBy.find(id);
    ASSERT_NE(it, record.killsBy.end()) << id;
    EXPECT_GT(it->second, 0) << id;
  }
  int sum = 0;
  for (const auto& [source, kills] : record.killsBy) sum += kills;
  EXPECT_EQ(sum, record.kills);
}

}  // namespace
}  // namespace swarm
