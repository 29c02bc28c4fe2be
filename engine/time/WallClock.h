#pragma once

#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace swarm {

// The calendar clock: what "now" is and how far local time is from UTC. Gameplay timing never
// reads it (that is Time); it serves cooldowns, day counting and stored timestamps.
//
// One clock is current at a time. The default is the operating system's clock
// (engine/platform/SystemWallClock.h); tests and the harness install a ManualWallClock.
// Main thread only.
class WallClock {
 public:
  virtual ~WallClock() = default;

  // Current UTC time, kind Utc.
  virtual DateTime UtcNow() = 0;
  // Local time minus UTC at the given UTC instant (positive east of Greenwich).
  virtual TimeSpan UtcOffset(const DateTime& utc) = 0;
  // Current local time, kind Local.
  virtual DateTime Now();

  // The installed clock (the system clock until Use installs another).
  static WallClock& Current();
  // Installs a clock and returns the previous one; a null pointer restores the system clock.
  static std::shared_ptr<WallClock> Use(std::shared_ptr<WallClock> clock);
};

}  // namespace swarm
