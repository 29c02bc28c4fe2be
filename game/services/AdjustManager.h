#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdJustEventEnum.h"

namespace swarm {

// The attribution wrapper: sends the game's funnel events to the attribution service (by token)
// and mirrors each to the social network's app-event log (by name). Besides sending for any
// caller it decides three families of events itself: the first-start events (once per
// installation, 3 s after it starts), the level-1 milestones (each once until a new day resets
// its flag) and the play-time milestones (a check at once and every 60 s of game time).
//
// The daily resets need to know whether today is a new play day, which UploadTool::Init decides
// in the first frame, after this wrapper was created: Init calls StartDay once it has decided.
class AdjustManager : public Component {
 public:
  static AdjustManager* Instance;

  // The 126 event tokens joined by ",", in AdJustEventEnum order; the platform settings' value
  // when left empty.
  std::string IdsString;
  std::map<AdJustEventEnum, std::string> EventDic;
  bool isInit = false;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Sends `e` to both services (log "发送：" + the event's name).
  void SendEvent(AdJustEventEnum e);
  // SendEvent of the scene's wrapper; nothing without one.
  static void Send(AdJustEventEnum e);
  // Once: the first-start events of a first start.
  void InitAdjust();
  // The daily part of the start: StartTimer and ResetCount (UploadTool::Init calls it).
  void StartDay();
  // On a new day the play time and the play-time flags (all but Minutes_5) start again; then
  // SetTimer at once and every 60 s.
  void StartTimer();
  // On a new day the nine level-1 milestone flags start again.
  void ResetCount();
  // The play-time milestone check: only the highest band reached is looked at.
  void SetTimer();

  // Level-1 milestones: each sends its event once until its flag is reset; all but
  // LevelUpProperty only during a run of level index 0.
  void JoinLevel();
  void KillBoss();
  void KillElite();
  void LevelFail();
  void Relife();
  void OpenBox();
  void UseMagic();
  void UseDoubleCoin();
  void LevelUpProperty();

  // Stored flags and the stored play time (seconds of earlier runs of the app).
  static bool HaveSendStart();
  static int GameTimeLength();
  static void GameTimeLength(int seconds);
  static bool Flag(const char* key);
  static void Flag(const char* key, bool value);

  // Keys of the stored flags.
  static constexpr const char* kSendJoinLevel = "Ostrel_SendJoinLevel";
  static constexpr const char* kSendKillBoss = "Ostrel_SendKillBoss";
  static constexpr const char* kSendKillElite = "Ostrel_SendKillElite";
  static constexpr const char* kSendLevelFail = "Ostrel_SendLevelFail";
  static constexpr const char* kSendRelife = "Ostrel_SendRelife";
  static constexpr const char* kSendOpenBox = "Ostrel_SendOpenBox";
  static constexpr const char* kSendUseMagic = "Ostrel_SendUseMagic";
  static constexpr const char* kSendUseDoubleCoin = "Ostrel_SendUseDoubleCoin";
  static constexpr const char* kSendLevelUpProperty = "Ostrel_SendLevelUpProperty";
  static constexpr const char* kMinutes5 = "Ostrel_Minutes_5";
  static constexpr const char* kMinutes10 = "Ostrel_Minutes_10";
  static constexpr const char* kMinutes15 = "Ostrel_Minutes_15";
  static constexpr const char* kMinutes20 = "Ostrel_Minutes_20";
  static constexpr const char* kMinutes30 = "Ostrel_Minutes_30";
  static constexpr const char* kMinutes45 = "Ostrel_Minutes_45";
  static constexpr const char* kMinutes60 = "Ostrel_Minutes_60";
  static constexpr const char* kMinutes90 = "Ostrel_Minutes_90";
  static constexpr const char* kMinutes120 = "Ostrel_Minutes_120";
  static constexpr const char* kMinutes120Plus = "Ostrel_Minutes_120Plus";

 private:
  // The milestone of `flag`: sends `e` once, when `levelOne` does not stop it.
  void Milestone(const char* flag, AdJustEventEnum e, bool needsLevelOne);
  void BuildEventDic();
};

}  // namespace swarm
