/*
 * Checks the real clock against the C library's time and against zone rules given as POSIX TZ
 * strings. TimeZone changes the process-wide TZ variable for the length of a scope, so each block
 * sees its own zone and the earlier setting returns when the block ends. The clock in the offset
 * test is built before any of these changes, so it has to look the zone up at the time of the
 * call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/platform/SystemWallClock.h"

namespace swarm {
namespace {

// Sets TZ for one test and restores it; the C library reads it again on tzset().
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    // An empty optional means that TZ was not set at all, which has to be restored by removing it.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemWallClock, UtcNowFollowsTheSystemClock) {
  SystemWallClock clock;
  const DateTime now = clock.UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  const std::int64_t posix = static_cast<std::int64_t>(std::time(nullptr));
  const std::int64_t mine = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // The two clocks are read one after the other and cut to whole seconds, so a small difference is
  // normal.
  EXPECT_LE(std::llabs(mine - posix), 2);
}

TEST(SystemWallClock, OffsetFollowsTheZoneRulesIncludingDaylightSaving) {
  SystemWallClock clock;
  {
    TimeZone zone("UTC0");
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 1, 15, DateTimeKind::Utc)), TimeSpan::Zero());
  }
  {
    // Central Europe: +1 in winter, +2 from the last Sunday of March (01:00 UTC).
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 1, 15, DateTimeKind::Utc)), TimeSpan::FromHours(1));
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 7, 15, DateTimeKind::Utc)), TimeSpan::FromHours(2));
    // 31 March 2024 is the last Sunday of the month; one second separates the two offsets.
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 3, 31, 0, 59, 59, DateTimeKind::Utc)),
              TimeSpan::FromHours(1));
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc)),
              TimeSpan::FromHours(2));
  }
  {
    // POSIX counts offsets west of Greenwich as positive, so 3:30 in the string means local time
    // is 210 minutes behind UTC.
    TimeZone zone("<-0330>3:30");  // west of Greenwich, with minutes
    EXPECT_EQ(clock.UtcOffset(DateTime(2024, 5, 1, DateTimeKind::Utc)),
              -TimeSpan::FromMinutes(210));
    const DateTime local = clock.Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  }
}

}  // namespace
}  // namespace swarm
