/*
 * Holds the one shared wall clock, creating the system clock on first need, and derives local time
 * from UTC.
 */
#include "engine/time/WallClock.h"

#include <utility>

#include "engine/platform/SystemWallClock.h"

namespace swarm {
namespace {
std::shared_ptr<WallClock>& Installed() {
  static std::shared_ptr<WallClock> clock;
  return clock;
}
}  // namespace

DateTime WallClock::Now() {
  // Read UTC once, so that the offset belongs to the very instant it is added to.
  const DateTime utc = UtcNow();
  return DateTime(utc.Ticks() + UtcOffset(utc).Ticks(), DateTimeKind::Local);
}

WallClock& WallClock::Current() {
  auto& clock = Installed();
  if (!clock) clock = std::make_shared<SystemWallClock>();
  return *clock;
}

std::shared_ptr<WallClock> WallClock::Use(std::shared_ptr<WallClock> clock) {
  auto& slot = Installed();
  std::shared_ptr<WallClock> previous = std::move(slot);
  slot = std::move(clock);
  return previous;
}

}  // namespace swarm
