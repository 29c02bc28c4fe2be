#pragma once

#include <string>

#include "game/services/EventType.h"
#include "game/services/NivoEventType.h"
#include "game/services/UploadType.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class DateTime;
class NativeAnalytics;

// The game's side of the app's native analytics class, and the notion of a play day.
//
// Native analytics: every report names a NivoEventType and passes a short comma-separated text;
// CallAndroid turns it into one call of a named method of the native class (with a snapshot of
// the stored counters where the event needs one). Nothing is buffered: each report is one call.
//
// Play days: Init, once per start-up, works out today's day number, decides whether the day is
// new, sends the retention events and resets the daily counters. The day number is year + month
// + day of the local date, a plain sum: it is what earlier versions stored, so it is kept even
// though two dates can share a number (2024-03-15 and 2024-04-14 are both 2042, and the second
// is then not a new day).
//
// Main thread only.
class UploadTool {
 public:
  // Today's day number; set by Init.
  static int tempPeriod;
  // Init decided that today is a new play day (false until it has run).
  static bool IsNewDay;

  // Day number of the last start-up ("Torvane_UploadDay", 0 before the first).
  static int DayNum();
  static void DayNum(int value);
  // Day number of the first start-up ("Torvane_FirstDay").
  static int FirstDay();
  static void FirstDay(int value);
  // Level index of the last level-start event ("Torvane_NewLevel", -1 before the first).
  static int NewLevelIndex();
  static void NewLevelIndex(int value);
  // Today is the day of the first start-up.
  static bool IsFirstDay();

  // Once per start-up, before anything else of the first frame: the day logic, the login time
  // events, the retention event of the day and, on a new day, FreeGemCount := 10 and
  // AdCount := 0. Then the attribution wrapper's daily resets, which need the decision.
  static void Init();
  // At every run start: the level-start event of `level` (index 0 to 19) when it differs from
  // the last one reported. Higher indexes have no level-start event and send nothing.
  static void PlayGame(int level);
  // year + month + day of `date`.
  static int DayNumber(const DateTime& date);

  // Reports event `e` with `str`.
  static void UploadNivoEvent(NivoEventType e, const std::string& str);
  // Reports event `e` with `str` followed by the ad columns of `purpose`.
  static void UploadNivoADEvent(VideoAdEnum purpose, NivoEventType e, const std::string& str);
  // The dispatcher behind both: one call of the native class for `e` (none for 付费事件 or a
  // value outside the table), then a log line of what was sent.
  static void CallAndroid(NivoEventType e, const std::string& str);

  // The per-video, per-level and per-skill reports. The native class has no call for them, so
  // they send nothing; the callers keep them in place.
  static void Upload(UploadType type, EventType even);
  static void UploadLevel(UploadType type, int level, int ct);
  static void UploadSkill(int type, int skillID);
  static void UploadSkillGroup(int type, int sk_0, int sk_1, int sk_2);

  // The 15 ad columns: "," and the text of each slot in turn; a purpose without a slot gives 15
  // single spaces.
  static std::string AdColumns(VideoAdEnum purpose);
  // The 16 values of a level result, joined by "," (from the run in progress).
  static std::string LevelRecord();
  // AdTotalSize ",0," RewardedAdTotalSize "," IntersAdTotalSize.
  static std::string AdTotals();

  // The native analytics class, created on first use and kept.
  static NativeAnalytics& javaObject();

  // Back to a new process's state (tests, the harness).
  static void ResetStatics();

  UploadTool() = delete;

 private:
  static void SendAppEnd();
};

}  // namespace swarm
