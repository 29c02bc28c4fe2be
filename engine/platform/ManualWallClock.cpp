#include "engine/platform/ManualWallClock.h"

namespace swarm {

ManualWallClock::ManualWallClock() : ManualWallClock(DateTime(2024, 1, 1, DateTimeKind::Utc)) {}

ManualWallClock::ManualWallClock(const DateTime& now, TimeSpan utcOffset) : offset_(utcOffset) {
  Set(now);
}

void ManualWallClock::Set(const DateTime& now) {
  // Not through ToUniversalTime: that asks the *current* clock, which need not be this one.
  const std::int64_t ticks =
      now.Kind() == DateTimeKind::Local ? now.Ticks() - offset_.Ticks() : now.Ticks();
  utcNow_ = DateTime(ticks, DateTimeKind::Utc);
}

void ManualWallClock::Advance(TimeSpan span) {
  utcNow_ = utcNow_.Add(span);
}

}  // namespace swarm
