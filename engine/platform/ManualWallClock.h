#pragma once

#include "engine/time/WallClock.h"

namespace swarm {

// A wall clock that moves only when told to, in a fixed time zone: for tests, the harness and
// scripted runs. Install it with WallClock::Use(std::make_shared<ManualWallClock>(...)).
class ManualWallClock : public WallClock {
 public:
  // Starts at 2024-01-01 00:00:00 UTC with offset 0.
  ManualWallClock();
  // `now` of kind Local is read in `utcOffset`; Utc or Unspecified are taken as UTC.
  explicit ManualWallClock(const DateTime& now, TimeSpan utcOffset = TimeSpan::Zero());

  DateTime UtcNow() override { return utcNow_; }
  TimeSpan UtcOffset(const DateTime&) override { return offset_; }

  // Sets the time, read like the constructor's `now`.
  void Set(const DateTime& now);
  void Advance(TimeSpan span);  // negative spans move the clock back
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
  // Changes the zone; the UTC instant stays, so local time jumps by the difference.
  void utcOffset(TimeSpan offset) { offset_ = offset; }
  TimeSpan utcOffset() const { return offset_; }

 private:
  DateTime utcNow_;
  TimeSpan offset_;
};

}  // namespace swarm
