#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/TimeSpan.h"

namespace swarm {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point in time: ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic Gregorian calendar,
// with a kind that says whether the ticks are local time, UTC or unspecified. Valid ticks run from
// MinValue (0001-01-01) to MaxValue (9999-12-31 23:59:59.9999999); arithmetic that would leave that
// range clamps to it rather than failing, because it runs on the frame path.
//
// Local conversions ask WallClock::Current() for the time-zone offset, so a test that installs a
// ManualWallClock also fixes the zone.
class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 10000-01-01 minus one tick
  // Ticks of 1970-01-01 00:00:00, the POSIX epoch.
  static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

  constexpr DateTime() = default;
  // Ticks out of range are clamped.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Calendar fields: year 1-9999, month 1-12, day 1-days in month, hour 0-23, minute and second
  // 0-59, millisecond 0-999. A field out of range is a programming error: it asserts in debug
  // builds and is clamped into range in release builds.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind);

  static DateTime MinValue() { return DateTime(MinTicks); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  // Local and UTC now, from WallClock::Current().
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();  // local date at midnight

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1-366
  swarm::DayOfWeek DayOfWeek() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
  DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
  DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
  DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
  DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }

  // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime, as usual.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // 64-bit encoding for storage. Local: bit 63 set and the low 62 bits the UTC ticks, so the value
  // is negative as a signed number (its decimal text begins with "-"). Utc: bit 62 set and the
  // ticks. Unspecified: the ticks. A local time whose UTC instant would fall before MinValue (or
  // after MaxValue) is clamped to it.
  std::int64_t ToBinary() const;
  // Decodes ToBinary's form. A local encoding comes back as local time in the *current* zone.
  // Bits 62 and 63 both set, or ticks beyond MaxValue, are not a valid encoding: TryFromBinary
  // gives nullopt and FromBinary clamps the ticks (so a corrupt stored value never throws).
  static std::optional<DateTime> TryFromBinary(std::int64_t data);
  static DateTime FromBinary(std::int64_t data);

  // "yyyy-MM-dd HH:mm:ss" (invariant, no zone).
  std::string ToString() const;
  // ISO 8601 with milliseconds: "yyyy-MM-ddTHH:mm:ss.fff", then "Z" for a UTC value.
  std::string ToIso8601() const;

  // Kinds are not compared, as in the usual time libraries: only the ticks.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  bool operator!=(const DateTime& o) const { return ticks_ != o.ticks_; }
  bool operator<(const DateTime& o) const { return ticks_ < o.ticks_; }
  bool operator<=(const DateTime& o) const { return ticks_ <= o.ticks_; }
  bool operator>(const DateTime& o) const { return ticks_ > o.ticks_; }
  bool operator>=(const DateTime& o) const { return ticks_ >= o.ticks_; }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(span.Negate()); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

  // Days since 0001-01-01 of a calendar date (no range checks) and back, for the clock helpers.
  static std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day);
  static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace swarm
