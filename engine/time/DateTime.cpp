/*
 * Represents a calendar time as a tick count from 0001-01-01 plus a kind, and converts it to and
 * from calendar fields, UTC or local time, a 64-bit binary form and text. Calendar fields become a
 * day number through one civil-date formula and are recovered through its inverse. The current
 * time and the local offset come from the installed WallClock, so local conversions depend on that
 * clock. Results that leave the supported range are held at its ends.
 */
#include "engine/time/DateTime.h"

#include <cassert>
#include <cstdio>

#include "engine/time/WallClock.h"

namespace swarm {
namespace {
// The binary form keeps the kind in the top two bits and the ticks in the low 62; no flag means
// Unspecified.
constexpr std::uint64_t kLocalFlag = 0x8000000000000000ULL;
constexpr std::uint64_t kUtcFlag = 0x4000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// 0001-01-01 counted from 1970-01-01 by the civil-date formulas below.
constexpr std::int64_t kDaysBeforeEpoch = 719162;

std::int64_t ClampTicks(std::int64_t t) {
  return t < DateTime::MinTicks ? DateTime::MinTicks
                                : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t);
}
int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// Offset of local time from UTC at a given UTC instant, from the installed clock.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
  return WallClock::Current().UtcOffset(DateTime(utcTicks, DateTimeKind::Utc)).Ticks();
}

// A field out of range stops a build with assertions. With NDEBUG each field is moved to its
// nearest legal value, so 30 February of a common year becomes 28 February.
std::int64_t BuildTicks(int year, int month, int day, int hour, int minute, int second, int ms) {
  const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                     day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 &&
                     minute >= 0 && minute < 60 && second >= 0 && second < 60 && ms >= 0 &&
                     ms < 1000;
  assert(valid && "DateTime: calendar field out of range");
  if (!valid) {
    // Year and month are settled first because the limit for the day depends on both.
    year = Clamp(year, 1, 9999);
    month = Clamp(month, 1, 12);
    day = Clamp(day, 1, DateTime::DaysInMonth(year, month));
    hour = Clamp(hour, 0, 23);
    minute = Clamp(minute, 0, 59);
    second = Clamp(second, 0, 59);
    ms = Clamp(ms, 0, 999);
  }
  const std::int64_t days =
      DateTime::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         ms * TimeSpan::TicksPerMillisecond;
}
}  // namespace

// Accepts any tick count, so the conversions below can add an offset near either end without
// checking the range themselves.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(BuildTicks(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::Now() {
  return WallClock::Current().Now();
}
DateTime DateTime::UtcNow() {
  return WallClock::Current().UtcNow();
}
DateTime DateTime::Today() {
  return Now().Date();
}

// 1900 is divisible by 100 but not by 400, so it is a common year; 2000 is a leap year.
bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 gives 0, which no valid day can satisfy.
int DateTime::DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The civil-date formulas count in 400-year eras of 146097 days with March as the first month,
// so the leap day falls at the end of the shifted year and needs no special case.
std::int64_t DateTime::DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as months of the previous year. For 0001-01-01 this gives y = 0,
  // doy = 306 and doe = 306, and the result is 306 - 719468 + 719162 = 0.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down: -1 belongs
  // to era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // (153 * n + 2) / 5 is the number of days before the nth month after March: 0 for March, 31 for
  // April, 61 for May.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + kDaysBeforeEpoch;
}

// Inverse of DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, which is January
// 1, and the last line moves the year from 0 to 1.
void DateTime::CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  std::int64_t z = days - kDaysBeforeEpoch + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. The last day of an era, 146096,
  // becomes 145999 and yields year 399; without them it would yield 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
  return d;
}
int DateTime::DayOfYear() const {
  const std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}
// Day 0 yields 1, so the enum must number Monday as 1 and the day before it as 0.
swarm::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<swarm::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
  // Both operands are bounded (ticks in [0, MaxTicks]), so only a huge span can overflow.
  const std::int64_t s = span.Ticks();
  // Comparing with the room left avoids forming the sum first: 5 ticks below MaxTicks, a span of
  // 10 exceeds 5 and the result stays at MaxTicks.
  if (s > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
  if (s < MinTicks - ticks_) return DateTime(MinTicks, kind_);
  return DateTime(ticks_ + s, kind_);
}

// Unspecified is treated as local. Say the offset goes from +1 to +2 hours at 01:00 UTC: local
// 01:30 read as UTC gives +2 and a guess of 23:30, where the offset is +1, so the result is the
// correct 00:30.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC instant, which is what we are looking for: guess with the
  // offset at the local ticks read as UTC, then correct once with the offset at the guess.
  // That settles everything except the non-existent hour of a forward DST jump.
  const std::int64_t guess = ticks_ - OffsetAtUtc(ticks_);
  return DateTime(ticks_ - OffsetAtUtc(ClampTicks(guess)), DateTimeKind::Utc);
}

// Unspecified is treated as UTC here, the opposite of ToUniversalTime, so the kind should be known
// before converting.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + OffsetAtUtc(ticks_), DateTimeKind::Local);
}

// A local time is stored as its UTC ticks, so the value keeps its instant when it is read under
// another offset. Its flag is the sign bit, which makes the result negative.
std::int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Local:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ToUniversalTime().ticks_) |
                                       kLocalFlag);
    case DateTimeKind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcFlag);
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

// Gives no value when the ticks exceed MaxTicks or both flags are set; the shift leaves just the
// two flag bits, 0 to 3.
std::optional<DateTime> DateTime::TryFromBinary(std::int64_t data) {
  const std::uint64_t bits = static_cast<std::uint64_t>(data);
  const std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > MaxTicks) return std::nullopt;
  switch (bits >> 62) {
    case 0:
      return DateTime(ticks, DateTimeKind::Unspecified);
    case 1:
      return DateTime(ticks, DateTimeKind::Utc);
    case 2:
      return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    default:
      return std::nullopt;
  }
}

// Unlike TryFromBinary this yields a time for every input: ticks beyond the range become MaxTicks.
DateTime DateTime::FromBinary(std::int64_t data) {
  if (auto decoded = TryFromBinary(data)) return *decoded;
  const std::uint64_t bits = static_cast<std::uint64_t>(data);
  const std::int64_t ticks = ClampTicks(static_cast<std::int64_t>(bits & kTicksMask));
  // Both flag bits set is not ours; keep the local reading, since local is what the game stores.
  if (bits & kLocalFlag) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  return DateTime(ticks, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToString() const {
  int y, mo, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, mo, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, Hour(), Minute(),
                Second());
  return buf;
}

// Only UTC gets a suffix. Local and Unspecified print alike, so the text does not preserve the
// offset or tell those two kinds apart.
std::string DateTime::ToIso8601() const {
  int y, mo, d;
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, mo, d);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", y, mo, d, Hour(), Minute(),
                Second(), Millisecond(), kind_ == DateTimeKind::Utc ? "Z" : "");
  return buf;
}

}  // namespace swarm
