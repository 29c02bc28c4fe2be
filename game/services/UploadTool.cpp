/*
 * Keeps the play-day record and turns game events into calls on the native analytics object. Init
 * compares today's number with the stored one, resets the daily counters on a change and then lets
 * AdjustManager start its day; PlayGame reports level starts. Native events pass through
 * CallAndroid, which handles five of them itself and looks the others up in kTextCalls for the
 * method and the source of its one text. Upload, UploadLevel, UploadSkill and UploadSkillGroup
 * have empty bodies.
 */
#include "game/services/UploadTool.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/NumberText.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/BoxedValue.h"
#include "engine/platform/NativeAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdjustManager.h"

namespace swarm {

// Stays 0 until Init runs. IsFirstDay compares it with the stored first day, so before Init it
// answers true on a fresh installation, where both are 0, and false on one that has started
// before.
int UploadTool::tempPeriod = 0;
bool UploadTool::IsNewDay = false;

namespace {

constexpr const char* kDayNum = "Torvane_UploadDay";
constexpr const char* kFirstDay = "Torvane_FirstDay";
constexpr const char* kNewLevel = "Torvane_NewLevel";
constexpr int kLevelStartEvents = 20;  // _1_star_lv1_act .. _1_star_lv20_act
// Must be one more than the highest slot of SlotOf, now 14. A new slot beyond that would never be
// reached by the loop in AdColumns, and its text would be lost.
constexpr int kAdSlots = 15;

// The return events by day numbers since the first start.
struct Retention {
  // A difference, not an ordinal: the first day counts as day 1, so the event for day 7 has 6
  // here.
  int days;
  AdJustEventEnum event;
};
constexpr Retention kRetention[] = {
    {1, AdJustEventEnum::_1_start_game_at2day_act},
    {2, AdJustEventEnum::_1_start_game_at3day_act},
    {6, AdJustEventEnum::_1_start_game_at7day_act},
    {13, AdJustEventEnum::_1_start_game_at14day_act},
    {29, AdJustEventEnum::_1_start_game_at30day_act},
};

// The slot of a purpose in the ad columns, or -1.
int SlotOf(VideoAdEnum purpose) {
  // The numbers are column positions in the text AdColumns builds, so renumbering a case moves its
  // data to another column for whoever reads the report.
  switch (purpose) {
    case VideoAdEnum::插屏:
      return 0;
    case VideoAdEnum::BUFF_Magnet:
      return 1;
    case VideoAdEnum::RELOAD_SKILL:
      return 2;
    case VideoAdEnum::DOUBLE_OFFLINE:
      return 3;
    case VideoAdEnum::REVIVAL:
      return 4;
    case VideoAdEnum::DOUBLE_COINLost:
      return 5;
    // Seven purposes share this column and SlotText gives them one text, so the column does not
    // tell them apart.
    case VideoAdEnum::BUFF_Life:
    case VideoAdEnum::BUFF_UniqueSkill_Thunderbolt:
    case VideoAdEnum::BUFF_UniqueSkill_SuperForm:
    case VideoAdEnum::BUFF_UniqueSkill_FireBounce:
    case VideoAdEnum::BUFF_UniqueSkill_WindPoison:
    case VideoAdEnum::BUFF_UniqueSkill_IcePoison:
    case VideoAdEnum::BUFF_UniqueSkill_SwordRain:
      return 6;
    case VideoAdEnum::DOUBLE_COIN:
      return 7;
    case VideoAdEnum::TAKEALL_SKILL:
      return 8;
    case VideoAdEnum::BOX_Random:
      return 9;
    case VideoAdEnum::BOX_DOUBLE_SKILL:
      return 10;
    case VideoAdEnum::COIN_10000:
      return 11;
    case VideoAdEnum::DROP_DOUBLE:
      return 12;
    case VideoAdEnum::HOME_COIN:
      return 13;
    case VideoAdEnum::FREE_GEM:
      return 14;
    default:
      return -1;
  }
}

// Slot 6 gathers the boss-reward purposes under one text; the others show the purpose's name.
std::string SlotText(VideoAdEnum purpose) {
  return SlotOf(purpose) == 6 ? "Boss奖励" : VideoAdName(purpose);
}

// What each one-text event sends: the method, and where its text comes from.
enum class TextFrom { Caller, Fixed, LevelRecord, AdTotals };
// The member fixed is set in the Fixed rows and null in the others. CallAndroid assigns it to a
// std::string, so a Fixed row with a null text would be undefined behaviour.
struct TextCall {
  NivoEventType event;
  const char* method;
  TextFrom text;
  const char* fixed;
};
// The lookup takes the first match, so a second row for an event would never be used. The fifteen
// guide_event rows share a method and differ by their text alone.
constexpr TextCall kTextCalls[] = {
    {NivoEventType::关卡模块_挑战成功, "dungeon_sucess", TextFrom::LevelRecord, nullptr},
    {NivoEventType::关卡模式_挑战失败, "dungeon_fail", TextFrom::LevelRecord, nullptr},
    {NivoEventType::关卡模式_退出关卡, "dungeon_quit", TextFrom::LevelRecord, nullptr},
    {NivoEventType::商店模块_访问商店, "enter_store", TextFrom::Fixed, "主页入口"},
    {NivoEventType::商店模块_免费钻石, "get_diamonds", TextFrom::Fixed, "true"},
    {NivoEventType::商店模块_购买钻石, "buy_item", TextFrom::Fixed, "主页入口钻石100个0.99false"},
    {NivoEventType::属性升级_打开界面, "enter_attribute", TextFrom::Fixed, "主页入口"},
    {NivoEventType::属性升级_升级属性, "upgrade_attribute", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_展示按钮, "ad_show_button", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_点击按钮, "ad_click_button", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_开始播放, "ad_start", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_停止播放, "ad_end", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_点击广告, "ad_tap", TextFrom::Caller, nullptr},
    {NivoEventType::广告模块_广告总数, "ad_total", TextFrom::AdTotals, nullptr},
    {NivoEventType::资源模块_资源变化, "resource_change", TextFrom::Caller, nullptr},
    {NivoEventType::新手引导_进入引导关卡, "guide_event", TextFrom::Fixed, "guide_start"},
    {NivoEventType::新手引导_完成引导关卡, "guide_event", TextFrom::Fixed, "guide_finish"},
    {NivoEventType::新手引导_弹出升级技能选择, "guide_event", TextFrom::Fixed,
     "guide_skillupgrading_start"},
    {NivoEventType::新手引导_点击升级技能选择_技能卡片和lv1公用一个点位, "guide_event",
     TextFrom::Fixed, "guide_skillupgrading_finish"},
    {NivoEventType::新手引导_点击技能我全都要, "guide_event", TextFrom::Fixed,
     "guide_allskills_finish"},
    {NivoEventType::新手引导_弹出宝箱_地上, "guide_event", TextFrom::Fixed, "guide_treasure_start"},
    {NivoEventType::新手引导_点击宝箱选择LV2技能, "guide_event", TextFrom::Fixed,
     "guide_treasure_lv2_finish"},
    {NivoEventType::新手引导_点击宝箱选择LV1技能_技能卡片和lv1公用一个点位, "guide_event",
     TextFrom::Fixed, "guide_treasure_lv1_finish"},
    {NivoEventType::新手引导_弹出主界面人物升级属性, "guide_event", TextFrom::Fixed,
     "guide_characterattribute_start"},
    {NivoEventType::新手引导_完成主界面人物升级属性, "guide_event", TextFrom::Fixed,
     "guide_characterattribute_finish"},
    {NivoEventType::新手引导_点击吸铁石道具并成功播放广告, "guide_event", TextFrom::Fixed,
     "guide_lodestone_ad_finish"},
    {NivoEventType::新手引导_点击双倍金币并成功播放广告, "guide_event", TextFrom::Fixed,
     "guide_doublecoins_ad_finish"},
    {NivoEventType::新手引导_点击侧边宝箱并成功播放广告, "guide_event", TextFrom::Fixed,
     "guide_sidetreasure_ad_finish"},
    {NivoEventType::新手引导_点击复活冰成功播放广告, "guide_event", TextFrom::Fixed,
     "guide_resurrection_ad_finish"},
    {NivoEventType::新手引导_失败退出引导关, "guide_event", TextFrom::Fixed, "guide_fail"},
};

// The event 付费事件 has no case of its own in CallAndroid and no row in the table, so it gives null
// here: it is logged but not sent.
const TextCall* TextCallOf(NivoEventType e) {
  for (const TextCall& call : kTextCalls)
    if (call.event == e) return &call;
  return nullptr;
}

long long NowBinary() {
  return static_cast<long long>(DateTime::Now().ToBinary());
}

}  // namespace

int UploadTool::DayNum() {
  return PlayerPrefs::GetInt(kDayNum, 0);
}
void UploadTool::DayNum(int value) {
  PlayerPrefs::SetInt(kDayNum, value);
}
int UploadTool::FirstDay() {
  return PlayerPrefs::GetInt(kFirstDay, 0);
}
void UploadTool::FirstDay(int value) {
  PlayerPrefs::SetInt(kFirstDay, value);
}
int UploadTool::NewLevelIndex() {
  // The default -1 stands for no level yet, so that the first start of index 0 counts as new.
  return PlayerPrefs::GetInt(kNewLevel, -1);
}
void UploadTool::NewLevelIndex(int value) {
  PlayerPrefs::SetInt(kNewLevel, value);
}
bool UploadTool::IsFirstDay() {
  return tempPeriod == FirstDay();
}

int UploadTool::DayNumber(const DateTime& date) {
  return date.Year() + date.Month() + date.Day();
}

void UploadTool::Init() {
  tempPeriod = DayNumber(DateTime::Now());
  // A stored 0 means that Init has not completed a day change on this installation. The test needs
  // the old value, so it has to come before today's number is stored further down.
  if (DayNum() == 0) {
    FirstDay(tempPeriod);
    IsNewDay = true;
    UploadNivoEvent(NivoEventType::首次登录时间, "");
  }
  UploadNivoEvent(NivoEventType::最后登录时间, "");
  MLog::Log("DayNum====>" + std::to_string(DayNum()));
  if (DayNum() == tempPeriod) {
    IsNewDay = false;
  } else {
    // A first start has nothing to return from, so it skips the return events. A difference
    // without a row in kRetention sends nothing either.
    if (DayNum() > 0) {
      const int days = tempPeriod - FirstDay();
      for (const Retention& r : kRetention)
        if (r.days == days) AdjustManager::Send(r.event);
    }
    IsNewDay = true;
    DayNum(tempPeriod);
    SetInfo::FreeGemCount(10);
    SetInfo::AdCount(0);
  }
  // The wrapper is created before this runs; reading IsNewDay at its creation would always see
  // false, and its daily resets would never happen.
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->StartDay();
}

void UploadTool::PlayGame(int level) {
  // Only the last level is remembered, and it is kept between runs of the app: starting 0, 0, 1, 0
  // on a new installation reports the first, third and fourth start.
  if (level == NewLevelIndex()) return;
  // Stored before the range check, so a level without an event still replaces the remembered one.
  NewLevelIndex(level);
  // From index 20 on, level + 3 would be a retention event.
  if (level < 0 || level >= kLevelStartEvents) return;
  // Index 0 gives _1_star_lv1_act itself; the sum relies on the level-start events following each
  // other in the enumeration.
  AdjustManager::Send(
      static_cast<AdJustEventEnum>(level + static_cast<int>(AdJustEventEnum::_1_star_lv1_act)));
}

NativeAnalytics& UploadTool::javaObject() {
  return Platform::nativeAnalytics();
}

void UploadTool::UploadNivoEvent(NivoEventType e, const std::string& str) {
  CallAndroid(e, str);
}

// The columns are joined to the caller's text, so they reach the service only for events whose row
// says Caller; the other events ignore that text. The caller adds no comma at the end, because
// AdColumns begins with one.
void UploadTool::UploadNivoADEvent(VideoAdEnum purpose, NivoEventType e, const std::string& str) {
  CallAndroid(e, str + AdColumns(purpose));
}

void UploadTool::CallAndroid(NivoEventType e, const std::string& str) {
  NativeAnalytics& native = javaObject();
  // Holds what went out, for the log line at the end. Only the default branch also passes it to
  // the native call; launch and app end leave it empty.
  std::string sent;
  switch (e) {
    case NivoEventType::登陆:
      native.Call("launch", {});
      break;
    case NivoEventType::登出:
      SendAppEnd();
      break;
    case NivoEventType::游戏总次数:
      native.Call("UserAdd", {BoxedValue("total_pay_times"), BoxedValue(1)});
      sent = "total_pay_times,1";
      break;
    case NivoEventType::首次登录时间: {
      const long long now = NowBinary();
      native.Call("SetUserOnceLong", {BoxedValue("first_login_time"), BoxedValue(now)});
      const std::string adid = Platform::attribution().adid();
      native.Call("SetUserOnceString", {BoxedValue("adjust_id"), BoxedValue(adid)});
      sent = std::to_string(now) + "," + adid;
      break;
    }
    case NivoEventType::最后登录时间: {
      const long long now = NowBinary();
      native.Call("SetUserLong", {BoxedValue("last_login_time"), BoxedValue(now)});
      sent = std::to_string(now);
      break;
    }
    default:
      if (const TextCall* call = TextCallOf(e)) {
        switch (call->text) {
          case TextFrom::Caller:
            sent = str;
            break;
          case TextFrom::Fixed:
            sent = call->fixed;
            break;
          case TextFrom::LevelRecord:
            sent = LevelRecord();
            break;
          case TextFrom::AdTotals:
            sent = AdTotals();
            break;
        }
        native.Call(call->method, {BoxedValue(sent)});
      }
      break;
  }
  MLog::Log(NivoEventName(e) + "-->" + str + "-->" + sent);
}

// Makes the app-end call first and then one call per property, in table order. The level and the
// prop counts are read once, so the rows that repeat them agree.
void UploadTool::SendAppEnd() {
  NativeAnalytics& native = javaObject();
  const float seconds = Time::realtimeSinceStartup();
  native.Call("nivo_app_end", {BoxedValue(seconds)});
  const int level = SetInfo::Game_Level() + 1;
  const int magnet = SetInfo::MagnetCount();
  const int doubleCoin = SetInfo::DoubleCoinCount();
  const int box = SetInfo::RandoBoxCount();
  struct Property {
    const char* method;
    const char* key;
    BoxedValue value;
  };
  // The cast to long long drops the fraction, 754.9 s becoming 754. The row cumulative_use_prop is
  // a sum: 3 magnets, 2 double coins and 1 box give 6.
  const Property properties[] = {
      {"SetUserLong", "daily_play_time", BoxedValue(static_cast<long long>(seconds))},
      {"SetUserInt", "current_coins", BoxedValue(SetInfo::Coin_Count())},
      {"SetUserInt", "current_diamonds", BoxedValue(SetInfo::Gem_Count())},
      {"SetUserInt", "current_grade", BoxedValue(SetInfo::HeroLevel())},
      {"SetUserInt", "current_level", BoxedValue(level)},
      {"SetUserInt", "current_highest_level", BoxedValue(level)},
      {"SetUserInt", "cumulative_use_coin", BoxedValue(SetInfo::MinusCoins())},
      {"SetUserInt", "cumulative_use_diamonds", BoxedValue(0)},
      {"SetUserInt", "cumulative_use_ad", BoxedValue(SetInfo::AdTotalSize())},
      {"SetUserInt", "cumulative_use_lodestone", BoxedValue(magnet)},
      {"SetUserInt", "cumulative_use_doublecoins", BoxedValue(doubleCoin)},
      {"SetUserInt", "cumulative_ad_treasure", BoxedValue(box)},
      {"SetUserInt", "cumulative_use_prop", BoxedValue(magnet + doubleCoin + box)},
      {"SetUserInt", "cumulative_use_doubleattack", BoxedValue(0)},
      {"UserAdd", "total_revenue", BoxedValue(0)},
      {"SetUserInt", "current_dungeon", BoxedValue(level)},
  };
  for (const Property& p : properties) native.Call(p.method, {BoxedValue(p.key), p.value});
}

void UploadTool::Upload(UploadType, EventType) {}
void UploadTool::UploadLevel(UploadType, int, int) {}
void UploadTool::UploadSkill(int, int) {}
void UploadTool::UploadSkillGroup(int, int, int, int) {}

// The result has fifteen columns, each led by a comma, with the purpose's text in its slot and a
// space in the others. For slot 2 it starts with two blank columns, then the text, then twelve
// more blanks. A purpose without a slot gives fifteen blanks, so the column count stays the same.
std::string UploadTool::AdColumns(VideoAdEnum purpose) {
  const int slot = SlotOf(purpose);
  std::string columns;
  for (int i = 0; i < kAdSlots; ++i) columns += "," + (i == slot ? SlotText(purpose) : " ");
  return columns;
}

// Builds sixteen comma-separated values that are told apart by position alone, so inserting or
// moving one shifts the meaning of those after it. A manager, spawner, buff manager or player that
// is null makes its values fall back to 0, false or an empty text, which keeps the count at
// sixteen.
std::string UploadTool::LevelRecord() {
  const GameManager* gm = GameManager::instance;
  const EnemySpwan* spawner = EnemySpwan::instance;
  const PlayerController* player = PlayerController::instance;
  const int level = gm ? gm->levelIndex : 0;
  std::vector<std::string> v;
  v.push_back(std::to_string(level));
  v.push_back(std::to_string(SetInfo::GetRePlayCount(level)));
  v.push_back(std::to_string(SetInfo::GetFailCount(level)));
  v.push_back(NumberText::Bool(gm && gm->use_ads_prop));
  v.push_back(std::to_string(gm ? gm->level : 0));
  v.push_back(NumberText::Bool(gm && gm->ReLifeCount > 0));
  v.push_back(NumberText::Bool(gm && gm->is_view_ad));
  v.push_back(std::to_string(gm ? gm->use_ad_times : 0));
  v.push_back(std::to_string(spawner ? spawner->time_remaining() : 0));
  const BuffManager* buffs = BuffManager::instance;
  // This flag is written as 1 or 0, the coin buff after it as true or false; a coin buff of
  // exactly 1 gives false.
  v.push_back(buffs && buffs->magnet ? "1" : "0");
  v.push_back(buffs && buffs->getCoinBuff() > 1 ? "true" : "false");
  v.push_back(std::to_string(gm ? gm->ad_total_treasure : 0));
  v.push_back(gm ? gm->first_skill : std::string());
  v.push_back(player ? player->highest_skill() : std::string());
  v.push_back(std::to_string(player ? player->total_skill : 0));
  v.push_back(std::to_string(gm ? gm->total_doubleattack : 0));
  std::string record;
  for (std::size_t i = 0; i < v.size(); ++i) record += (i ? "," : "") + v[i];
  return record;
}

// With 12 ads in all, 9 of them rewarded and 3 from IntersAdTotalSize, the text is 12,0,9,3; the
// second column is a constant 0.
std::string UploadTool::AdTotals() {
  return std::to_string(SetInfo::AdTotalSize()) + ",0," +
         std::to_string(SetInfo::RewardedAdTotalSize()) + "," +
         std::to_string(SetInfo::IntersAdTotalSize());
}

// Restores the values from before Init. The stored day is untouched, so another Init on the same
// day still finds no new day.
void UploadTool::ResetStatics() {
  tempPeriod = 0;
  IsNewDay = false;
}

}  // namespace swarm
