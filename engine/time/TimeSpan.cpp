/*
 * Builds time spans from separate parts or fractional units, combines them and prints them. The
 * From functions for milliseconds up to days pass their tick size to FromUnits, which rounds and
 * limits the result. Addition and subtraction go through two saturating helpers, while Negate and
 * Duration treat the lowest value as a special case.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace swarm {
namespace {
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // Two numbers can overflow only when they share a sign, so the sign of b tells which end was
  // passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // A difference overflows only when the signs differ, so a negative b means the result was too
  // large.
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}
}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    // int inputs cannot overflow int64 here: |days| * TicksPerDay < 2^31 * 2^40.
    : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
             seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromUnits(double value, double ticksPerUnit) {
  // NaN must go first: it fails both range tests below and would reach the integer cast, which is
  // undefined for it.
  if (std::isnan(value)) return Zero();
  const double ticks = std::round(value * ticksPerUnit);
  // 2^63 is exactly representable; anything at or beyond it saturates.
  if (ticks >= 9223372036854775808.0) return MaxValue();
  if (ticks <= -9223372036854775808.0) return MinValue();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::FromMilliseconds(double v) {
  return FromUnits(v, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double v) {
  return FromUnits(v, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double v) {
  return FromUnits(v, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double v) {
  return FromUnits(v, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double v) {
  return FromUnits(v, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
  // The lowest value has no positive counterpart in int64, so negating it twice ends one tick
  // above where it began.
  return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
  return TimeSpan(SaturatingAdd(ticks_, o.ticks_));
}
TimeSpan TimeSpan::operator-(TimeSpan o) const {
  return TimeSpan(SaturatingSub(ticks_, o.ticks_));
}

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so MinValue does not overflow.
  const bool negative = ticks_ < 0;
  const std::uint64_t mag =
      negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = mag / TicksPerDay;
  const unsigned hours = static_cast<unsigned>(mag / TicksPerHour % 24);
  const unsigned minutes = static_cast<unsigned>(mag / TicksPerMinute % 60);
  const unsigned seconds = static_cast<unsigned>(mag / TicksPerSecond % 60);
  const unsigned fraction = static_cast<unsigned>(mag % TicksPerSecond);
  char buf[64];
  int n = 0;
  // For example, minus 1 day 2:03:04.5 prints as "-1.02:03:04.5000000"; zero days and a zero
  // fraction are left out.
  if (negative) buf[n++] = '-';
  if (days)
    n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
  if (fraction) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
  return buf;
}

}  // namespace swarm
