#include "engine/platform/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace swarm {

DateTime SystemWallClock::UtcNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
          since)
          .count();
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemWallClock::UtcOffset(const DateTime& utc) {
  std::int64_t rel = utc.Ticks() - DateTime::UnixEpochTicks;
  // Floor division: the second that contains the instant.
  std::int64_t seconds = rel / TimeSpan::TicksPerSecond;
  if (rel % TimeSpan::TicksPerSecond < 0) --seconds;
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return TimeSpan::Zero();
  // Rebuild the local wall time as if it were UTC; the difference is the offset. This avoids
  // tm_gmtoff, which not every C library has.
  const std::int64_t days = DateTime::DaysFromCivil(static_cast<std::int64_t>(local.tm_year) + 1900,
                                                    static_cast<unsigned>(local.tm_mon + 1),
                                                    static_cast<unsigned>(local.tm_mday)) -
                            DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
  const std::int64_t localSeconds =
      days * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return TimeSpan::FromTicks((localSeconds - seconds) * TimeSpan::TicksPerSecond);
}

}  // namespace swarm
