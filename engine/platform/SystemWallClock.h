#pragma once

#include "engine/time/WallClock.h"

namespace swarm {

// The operating system's calendar clock: UTC from the system clock, the local offset from the
// C library's time-zone rules (TZ and /etc/localtime), so daylight saving time is honoured for
// each instant. Instants the C library cannot convert get offset 0.
class SystemWallClock : public WallClock {
 public:
  DateTime UtcNow() override;
  TimeSpan UtcOffset(const DateTime& utc) override;
};

}  // namespace swarm
