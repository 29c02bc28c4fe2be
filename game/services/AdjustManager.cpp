/*
 * Sends game events to the attribution service and, with the same token, to FacebookManager. Awake
 * builds the event-to-token map before InitAdjust schedules the first-start events; without a map
 * SendEvent only logs. Play-time and level milestones each have a stored flag, set when the event
 * is sent and checked before sending again. StartDay restarts the play-time timer and, when
 * UploadTool::IsNewDay is set, clears those flags except the 5-minute one.
 */
#include "game/services/AdjustManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/frame/GameManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/UploadTool.h"

namespace swarm {

AdjustManager* AdjustManager::Instance = nullptr;

namespace {

using E = AdJustEventEnum;

constexpr const char* kHaveSendStart = "HaveSendStart";
constexpr const char* kGameTimeLength = "Ostrel_GameTimeLength";
constexpr float kFirstStartDelay = 3.0f;
constexpr float kTimerPeriod = 60.0f;

// One play-time threshold. Where `daily` is false, dailyEvent just repeats the first-day event and
// is not read.
struct Band {
  int seconds;
  bool strictlyAbove;  // the top band needs more than its bound
  const char* flag;
  bool daily;  // has a daily event
  E dailyEvent;
  E firstDayEvent;
};

// Highest first: the first band reached is the one looked at.
constexpr Band kBands[] = {
    {7500, true, AdjustManager::kMinutes120Plus, true, E::_1_daily_reach120moremin_act,
     E::_1_24h_reach120moremin_act},
    {7200, false, AdjustManager::kMinutes120, true, E::_1_daily_reach120min_act,
     E::_1_24h_reach120min_act},
    {5400, false, AdjustManager::kMinutes90, true, E::_1_daily_reach90min_act,
     E::_1_24h_reach90min_act},
    {3600, false, AdjustManager::kMinutes60, true, E::_1_daily_reach60min_act,
     E::_1_24h_reach60min_act},
    {2700, false, AdjustManager::kMinutes45, true, E::_1_daily_reach45min_act,
     E::_1_24h_reach45min_act},
    {1800, false, AdjustManager::kMinutes30, true, E::_1_daily_reach30min_act,
     E::_1_24h_reach30min_act},
    {1200, false, AdjustManager::kMinutes20, true, E::_1_daily_reach20min_act,
     E::_1_24h_reach20min_act},
    {900, false, AdjustManager::kMinutes15, false, E::_1_24h_reach15min_act,
     E::_1_24h_reach15min_act},
    {600, false, AdjustManager::kMinutes10, true, E::_1_daily_reach10min_act,
     E::_1_24h_reach10min_act},
    {300, false, AdjustManager::kMinutes5, false, E::_1_24h_reach5min_act, E::_1_24h_reach5min_act},
};

// Flags cleared on a new day. A milestone whose flag is left out of this list would be sent once
// and then stay blocked on later days.
constexpr const char* kMilestoneFlags[] = {
    AdjustManager::kSendJoinLevel,       AdjustManager::kSendKillBoss,
    AdjustManager::kSendKillElite,       AdjustManager::kSendLevelFail,
    AdjustManager::kSendRelife,          AdjustManager::kSendOpenBox,
    AdjustManager::kSendUseMagic,        AdjustManager::kSendUseDoubleCoin,
    AdjustManager::kSendLevelUpProperty,
};

bool RunOnLevelOne() {
  const GameManager* gm = GameManager::instance;
  // Level one has index 0; with no GameManager the answer is no, and milestones tied to level one
  // are not sent.
  return gm != nullptr && gm->levelIndex == 0;
}

}  // namespace

bool AdjustManager::HaveSendStart() {
  return PlayerPrefs::GetInt(kHaveSendStart, 0) > 0;
}
int AdjustManager::GameTimeLength() {
  return PlayerPrefs::GetInt(kGameTimeLength, 0);
}
void AdjustManager::GameTimeLength(int seconds) {
  PlayerPrefs::SetInt(kGameTimeLength, seconds);
}
bool AdjustManager::Flag(const char* key) {
  return PlayerPrefs::GetInt(key, 0) > 0;
}
void AdjustManager::Flag(const char* key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void AdjustManager::Awake() {
  Instance = this;
  BuildEventDic();
  InitAdjust();
}

void AdjustManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdjustManager::OnApplicationQuit() {
  // The clock since start-up covers this session only, so it is added to the stored total; the
  // cast drops the fraction of a second.
  GameTimeLength(GameTimeLength() + static_cast<int>(Time::realtimeSinceStartup()));
}

void AdjustManager::BuildEventDic() {
  EventDic.clear();
  try {
    if (IdsString.empty()) IdsString = Platform::settings().IdsString;
    // Tokens are matched by position: token i belongs to the event whose enum value is i, so the
    // order of the string must follow AdJustEventEnum.
    const std::vector<std::string> tokens = PlatformSettings::SplitTokens(IdsString, "IdsString");
    for (int i = 0; i < kAdJustEventCount; ++i)
      EventDic[static_cast<E>(i)] = tokens[static_cast<std::size_t>(i)];
  } catch (const SettingsError& e) {
    // Without one token per event no event can be sent; the game goes on without attribution.
    Debug::LogError(std::string("AdjustManager: no attribution events: ") + e.what());
  }
}

void AdjustManager::Send(E e) {
  if (Instance != nullptr) Instance->SendEvent(e);
}

void AdjustManager::SendEvent(E e) {
  const std::string enumName = AdJustEventName(e);
  MLog::Log("发送：" + enumName);
  const auto it = EventDic.find(e);
  if (it == EventDic.end()) return;
  Platform::attribution().TrackEvent(it->second);
  // substr(1) drops the first character, turning a name such as _1_star_game_act into
  // 1_star_game_act; it would throw on an empty name.
  FacebookManager::LogEvent(enumName.substr(1), it->second);
}

void AdjustManager::InitAdjust() {
  MLog::Log("调用初始化ADJUST");
  if (isInit) return;
  isInit = true;
  if (HaveSendStart()) return;
  // Stored before the delayed send is scheduled, so later runs return above and the three events
  // stay first-start events.
  PlayerPrefs::SetInt(kHaveSendStart, 1);
  Invoke("SendStart", kFirstStartDelay, [this] {
    SendEvent(E::_1_star_game_act);
    SendEvent(E::_1_stargame_firstpage_act);
    SendEvent(E::_1_goto_levelmap_page_act);
  });
}

void AdjustManager::StartDay() {
  StartTimer();
  ResetCount();
}

void AdjustManager::StartTimer() {
  if (UploadTool::IsNewDay) {
    GameTimeLength(0);
    // Minutes_5 stays: there is no daily 5-minute event to send again.
    for (const Band& band : kBands)
      if (band.seconds > 300) Flag(band.flag, false);
  }
  // Replaces a timer left from an earlier StartDay, so two do not run side by side.
  CancelInvoke("SetTimer");
  InvokeRepeating("SetTimer", 0.0f, kTimerPeriod, [this] { SetTimer(); });
}

void AdjustManager::ResetCount() {
  if (!UploadTool::IsNewDay) return;
  for (const char* flag : kMilestoneFlags) Flag(flag, false);
}

void AdjustManager::SetTimer() {
  // Play time is the stored total plus this session: 1500 s stored and 400 s now give 1900 s,
  // which stops at the 1800 s band. Exactly 7500 s falls to the 7200 s band, because the top one
  // needs more.
  const double t = static_cast<double>(Time::realtimeSinceStartup()) + GameTimeLength();
  for (const Band& band : kBands) {
    const bool reached = band.strictlyAbove ? t > band.seconds : t >= band.seconds;
    if (!reached) continue;
    // The search ends at the highest band reached even when its flag is already set; going on
    // would send lower bands late.
    if (Flag(band.flag)) return;
    Flag(band.flag, true);
    if (band.daily) SendEvent(band.dailyEvent);
    if (UploadTool::IsFirstDay()) SendEvent(band.firstDayEvent);
    return;
  }
}

void AdjustManager::Milestone(const char* flag, E e, bool needsLevelOne) {
  // A call refused for its level leaves the flag alone: a boss killed at levelIndex 3 returns
  // here, the first one at levelIndex 0 still sends, and repeats stop at the flag.
  if ((needsLevelOne && !RunOnLevelOne()) || Flag(flag)) return;
  Flag(flag, true);
  SendEvent(e);
}

void AdjustManager::JoinLevel() {
  Milestone(kSendJoinLevel, E::_1_user_level1_first_act, true);
}
void AdjustManager::KillBoss() {
  Milestone(kSendKillBoss, E::_1_user_level1_eliminate_boss_act, true);
}
void AdjustManager::KillElite() {
  Milestone(kSendKillElite, E::_1_user_level1_eliminate_elitemonster_act, true);
}
void AdjustManager::LevelFail() {
  Milestone(kSendLevelFail, E::_1_user_level1_fail_act, true);
}
void AdjustManager::Relife() {
  Milestone(kSendRelife, E::_1_user_level1_revive_act, true);
}
void AdjustManager::OpenBox() {
  Milestone(kSendOpenBox, E::_1_user_level1_open_treasure_act, true);
}
void AdjustManager::UseMagic() {
  Milestone(kSendUseMagic, E::_1_user_level1_magnet_act, true);
}
void AdjustManager::UseDoubleCoin() {
  Milestone(kSendUseDoubleCoin, E::_1_user_level1_doublecoin_act, true);
}
void AdjustManager::LevelUpProperty() {
  Milestone(kSendLevelUpProperty, E::_1_user_level1_upgrade_skillattribute_act, false);
}

}  // namespace swarm
