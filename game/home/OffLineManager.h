#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace swarm {

// Offline earnings: once switched on (StartOffLine, stored), coins accrue from the last claim
// at earnings_Size coins a minute (25 + 25 per offline upgrade level), counted by the second
// and for at most maxTimeLength seconds (4 h). The amount is recomputed from the stored claim
// time every second of game time (UpdateTimer) and announced with OnEarningsChanged, so it
// survives restarts of the app.
//
// The clock is the wall clock's local time, stored as DateTime::ToBinary's 64-bit form in
// decimal text. It never counts backwards or from the future: a stored time later than now
// (the device clock was set back) is re-based to now, and an unreadable one counts as now and
// is rewritten; either way the tick pays nothing for the odd stretch, and no coin already held
// is touched.
class OffLineManager : public Component {
 public:
  static OffLineManager* _instance;

  static constexpr const char* kOpenKey = "Torvane_OfflineTimer_Open";
  static constexpr const char* kLastTimeKey = "Torvane_OfflineTimer_LastTime";
  static constexpr const char* kSizeKey = "Torvane_OfflineTimer_earnings_Size";

  int earnings_Curry = 0;
  int maxTimeLength = 14400;
  // Raised every tick with the counted seconds and the amount.
  Event<int, int> OnEarningsChanged;
  std::int64_t lastLongTime = 0;
  DateTime lastTime;
  TimeSpan timeSpan;

  // Registers the instance and starts (Init).
  void Awake() override;
  void OnDestroy() override;

  // Stored switch; writing true (again) restarts the clock's ticking from the stored time.
  bool StartOffLine() const;
  void StartOffLine(bool value);
  // Coins per minute, stored every tick from the offline upgrade level.
  static float earnings_Size();
  static void earnings_Size(float value);

  // Stores now as the claim time, hands the amount of the last tick to `action` and zeroes it,
  // so a second claim in the same second pays nothing.
  void Clam(const std::function<void(int)>& action);
  int GetCurry() const { return earnings_Curry; }
  // The seconds counted at the last tick (0 to maxTimeLength).
  int counted() const { return counted_; }

  // With the switch off: stores an empty claim time. On: makes sure a claim time is stored and
  // ticks now and then every second.
  void Init();
  void UpdateTimer();

 private:
  // The stored claim time; now (rewritten to the store) when it is missing, unreadable or in
  // the future.
  std::int64_t ReadLastTime(const DateTime& now);
  static void StoreTime(std::int64_t encoded);
  int counted_ = 0;
};

}  // namespace swarm
