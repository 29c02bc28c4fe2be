/*
 * Boots the game in a test harness and compares what reaches the recorded log of sent calls with
 * the expected methods, texts and values. SentLog is the shared state: a test clears it once
 * unwanted traffic is behind it, acts, then reads it back by native method, by text or by
 * attribution event. Some tests call UploadTool directly to pin a text layout, while others start,
 * win or tear down a run and check what the game reports by itself.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/ObjectPool.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/services/UploadTool.h"
#include "game/skills/WeaponType.h"
#include "tests/game/services/ServicesFixture.h"

namespace swarm::test {
namespace {

using E = AdJustEventEnum;

class AnalyticsTest : public ServicesTest {
 protected:
  // A fatal assertion inside Boot returns only from Boot, so the wrapper is what stops SetUp as
  // well; a test body does not run after a fatal failure here.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }

  // A boss or an elite as the spawner makes one, killed at once.
  void KillBig(bool elite) {
    const Prefab* prefab = Resources::LoadPrefab("Boss/20000");
    ASSERT_NE(prefab, nullptr);
    GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, Vector3(2, 0, 2),
                                                          Quaternion::identity());
    auto* enemy = go ? go->GetComponent<Enemy>() : nullptr;
    ASSERT_NE(enemy, nullptr);
    // Exactly one of the two roles is on: KillBig(true) gives an elite with isBoss false,
    // KillBig(false) a boss with the elite argument false. The bar setup follows the boss role.
    enemy->isBoss = !elite;
    enemy->InitEnemy(1, elite, !elite);
    enemy->InitBar(!elite);
    // The damage is worked out from the current health, so this has to come after InitEnemy; one
    // point above that health lets a single hit kill.
    enemy->TakeDamage(enemy->curryHP + 1, false, WeaponType::Def, false, false);
  }
};

// One ad purpose with the column, counted from 0 to 14, that should hold its text. The text is
// kept apart from the purpose because it is not always the purpose's name.
struct ColumnCase {
  VideoAdEnum purpose;
  int slot;  // -1: none
  const char* text;
};

TEST_F(AnalyticsTest, AdRecordsCarryFifteenColumnsWithThePurposeInItsSlot) {
  // Both BUFF purposes share column 6 and one common label, so the record cannot tell them apart
  // there. UPDATE_SKILL_Power has no column and must leave all fifteen blank.
  const std::vector<ColumnCase> cases{
      {VideoAdEnum::COIN_10000, 11, "COIN_10000"},
      {VideoAdEnum::UPDATE_SKILL_Power, -1, ""},
      {VideoAdEnum::插屏, 0, "插屏"},
      {VideoAdEnum::BUFF_Life, 6, "Boss奖励"},
      {VideoAdEnum::BUFF_UniqueSkill_SwordRain, 6, "Boss奖励"},
      {VideoAdEnum::FREE_GEM, 14, "FREE_GEM"},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(VideoAdName(c.purpose));
    SentLog::Clear();
    const std::string text = "0," + VideoAdName(c.purpose);
    UploadTool::UploadNivoADEvent(c.purpose, NivoEventType::广告模块_展示按钮, text);
    std::string expected = text;
    // An unused column is a single space, not an empty string. FREE_GEM in slot 14 therefore gives
    // fourteen comma-space pairs and then its name with nothing after it.
    for (int i = 0; i < 15; ++i) expected += "," + (i == c.slot ? std::string(c.text) : " ");
    EXPECT_EQ(SentLog::Texts("ad_show_button"), std::vector<std::string>{expected});
  }
  // COIN_10000: eleven comma-space pairs, its name, three pairs.
  EXPECT_EQ(UploadTool::AdColumns(VideoAdEnum::COIN_10000),
            ", , , , , , , , , , , ,COIN_10000, , , ");
}

TEST_F(AnalyticsTest, EachEventReachesItsMethodWithItsText) {
  struct Case {
    NivoEventType e;
    const char* method;
    const char* text;  // sent for the caller's "x"
  };
  // The first two events pass the caller's text through unchanged. The store and guide events
  // replace it with a fixed text, so the caller's "x" must not show up in what they send.
  const std::vector<Case> cases{
      {NivoEventType::属性升级_升级属性, "upgrade_attribute", "x"},
      {NivoEventType::资源模块_资源变化, "resource_change", "x"},
      {NivoEventType::商店模块_访问商店, "enter_store", "主页入口"},
      {NivoEventType::商店模块_购买钻石, "buy_item", "主页入口钻石100个0.99false"},
      {NivoEventType::新手引导_进入引导关卡, "guide_event", "guide_start"},
      {NivoEventType::新手引导_失败退出引导关, "guide_event", "guide_fail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(NivoEventName(c.e));
    SentLog::Clear();
    UploadTool::UploadNivoEvent(c.e, "x");
    EXPECT_EQ(SentLog::Texts(c.method), std::vector<std::string>{c.text});
  }
  // The payment event and a value outside the listed events must both leave the native log empty,
  // with no fallback method called.
  SentLog::Clear();
  UploadTool::UploadNivoEvent(NivoEventType::付费事件, "x");
  UploadTool::UploadNivoEvent(static_cast<NivoEventType>(99), "x");
  EXPECT_TRUE(SentLog::Native().empty());
}

TEST_F(AnalyticsTest, TheAppEndSendsTheSessionAndSixteenUserProperties) {
  // Mostly different values are stored so that a property filled from the wrong counter shows up.
  // Some properties are sums: the ad total is 5 + 2 = 7, and the prop total is 1 magnet + 2 double
  // coins + 3 boxes = 6.
  SetInfo::Coin_Count(123);
  SetInfo::Gem_Count(45);
  SetInfo::HeroLevel(2);
  SetInfo::Game_Level(3);
  SetInfo::MinusCoins(77);
  SetInfo::RewardedAdTotalSize(5);
  SetInfo::IntersAdTotalSize(2);
  SetInfo::MagnetCount(1);
  SetInfo::DoubleCoinCount(2);
  SetInfo::RandoBoxCount(3);
  Run(10.0f);
  // Cleared right before the teardown, so that the 17 calls counted below are the session end and
  // its sixteen properties alone.
  SentLog::Clear();
  // The run controller reports the logout as it goes with the scene.
  Destroy(GameManager::instance->gameObject());
  Run(h.options().frameTime);
  const std::vector<nlohmann::json> calls = SentLog::Native();
  ASSERT_EQ(calls.size(), 17u);
  EXPECT_EQ(calls[0]["method"], "nivo_app_end");
  EXPECT_EQ(calls[0]["types"], nlohmann::json::array({"float"}));
  // The clock is read here, later than the report was made, so the two may differ slightly.
  EXPECT_NEAR(calls[0]["values"][0].get<double>(), Time::realtimeSinceStartup(), 0.05);
  struct Property {
    const char* method;
    const char* key;
    long long value;
  };
  // The play time property is the same session length cut to whole seconds, so it is derived from
  // the sent value and not from a second reading of the clock.
  const long long seconds = static_cast<long long>(calls[0]["values"][0].get<double>());
  // The order matters, since entry i is compared with call i + 1. The level properties are one
  // above the stored index: Game_Level 3 is reported as 4, while the hero grade 2 goes out as it
  // is.
  const std::vector<Property> expected{
      {"SetUserLong", "daily_play_time", seconds},
      {"SetUserInt", "current_coins", 123},
      {"SetUserInt", "current_diamonds", 45},
      {"SetUserInt", "current_grade", 2},
      {"SetUserInt", "current_level", 4},
      {"SetUserInt", "current_highest_level", 4},
      {"SetUserInt", "cumulative_use_coin", 77},
      {"SetUserInt", "cumulative_use_diamonds", 0},
      {"SetUserInt", "cumulative_use_ad", 7},
      {"SetUserInt", "cumulative_use_lodestone", 1},
      {"SetUserInt", "cumulative_use_doublecoins", 2},
      {"SetUserInt", "cumulative_ad_treasure", 3},
      {"SetUserInt", "cumulative_use_prop", 6},
      {"SetUserInt", "cumulative_use_doubleattack", 0},
      {"UserAdd", "total_revenue", 0},
      {"SetUserInt", "current_dungeon", 4},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].key);
    const nlohmann::json& call = calls[i + 1];
    EXPECT_EQ(call["method"], expected[i].method);
    EXPECT_EQ(call["values"][0], expected[i].key);
    EXPECT_EQ(call["values"][1].get<long long>(), expected[i].value);
    EXPECT_EQ(call["types"][1], std::string(expected[i].method) == "SetUserLong" ? "long" : "int");
  }
}

TEST_F(AnalyticsTest, ARunReportsItsStartItsBigKillsAndTheEndOfTheFirstLevel) {
  // The login came with the run controller's start.
  EXPECT_EQ(SentLog::Native("launch").size(), 1u);
  // Drops the calls of the boot, so the counts below belong to the run.
  SentLog::Clear();
  ASSERT_NO_FATAL_FAILURE(StartRun());
  EXPECT_EQ(SentLog::Count(E::_1_star_lv1_act), 1);
  EXPECT_EQ(SentLog::Count(E::_1_user_level1_first_act), 1);
  const auto total = SentLog::Native("UserAdd");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0]["values"], nlohmann::json::array({"total_pay_times", 1}));
  // The elite goes first and the boss second, each checked by its own event. Both kills need level
  // index 0, as these milestones are tied to the first level.
  ASSERT_NO_FATAL_FAILURE(KillBig(true));
  EXPECT_EQ(SentLog::Count(E::_1_user_level1_eliminate_elitemonster_act), 1);
  ASSERT_NO_FATAL_FAILURE(KillBig(false));
  EXPECT_EQ(SentLog::Count(E::_1_user_level1_eliminate_boss_act), 1);
  gm->GameEnd(true);  // as the spawner does when the last boss has died
  EXPECT_EQ(SentLog::Texts("guide_event"), std::vector<std::string>{"guide_finish"});
  // Winning it again is no longer the tutorial level's first win.
  SentLog::Clear();
  gm->ToHome();
  Run(0.1f);
  gm->levelIndex = 0;
  ASSERT_NO_FATAL_FAILURE(StartRun());
  EXPECT_EQ(SentLog::Count(E::_1_star_lv1_act), 0);  // the same level as last time
  gm->GameEnd(true);
  EXPECT_TRUE(SentLog::Texts("guide_event").empty());
}

TEST_F(AnalyticsTest, ALevelResultCarriesTheRunsSixteenValues) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  // Written straight to the run controller with different numbers, 2, 1 and 4, so that swapped
  // columns would be noticed.
  gm->use_ad_times = 2;
  gm->is_view_ad = true;
  gm->ad_total_treasure = 1;
  gm->total_doubleattack = 4;
  SentLog::Clear();
  UploadTool::UploadNivoEvent(NivoEventType::关卡模块_挑战成功, "");
  const std::vector<std::string> texts = SentLog::Texts("dungeon_sucess");
  ASSERT_EQ(texts.size(), 1u);
  std::vector<std::string> v;
  std::size_t start = 0;
  // Cuts at each comma and leaves the last piece to the line after the loop. Empty fields are
  // kept: "a,,b" gives three pieces, so the count of sixteen also holds when a value is empty.
  for (std::size_t comma; (comma = texts[0].find(',', start)) != std::string::npos;
       start = comma + 1)
    v.push_back(texts[0].substr(start, comma - start));
  v.push_back(texts[0].substr(start));
  ASSERT_EQ(v.size(), 16u);
  const PlayerController* hero = PlayerController::instance;
  // The level goes out as its index, 0 for the first level, and flags are written with a capital
  // letter, "True" or "False".
  EXPECT_EQ(v[0], "0");
  EXPECT_EQ(v[1], std::to_string(SetInfo::GetRePlayCount(0)));
  EXPECT_EQ(v[2], std::to_string(SetInfo::GetFailCount(0)));
  EXPECT_EQ(v[3], "False");
  EXPECT_EQ(v[4], std::to_string(gm->level));
  EXPECT_EQ(v[5], "True");  // the revive is still there
  EXPECT_EQ(v[6], "True");
  EXPECT_EQ(v[7], "2");
  EXPECT_EQ(v[8], std::to_string(EnemySpwan::instance->time_remaining()));
  EXPECT_EQ(v[11], "1");
  EXPECT_EQ(v[12], gm->first_skill);
  EXPECT_EQ(v[13], hero->highest_skill());
  EXPECT_EQ(v[14], std::to_string(hero->total_skill));
  EXPECT_EQ(v[15], "4");
}

}  // namespace
}  // namespace swarm::test
