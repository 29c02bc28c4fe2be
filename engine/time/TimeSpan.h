#pragma once

#include <cstdint>
#include <string>

namespace swarm {

// A signed length of time in ticks of 100 ns, as the long-established time libraries count it.
// The component parts (Days, Hours, Minutes, Seconds, Milliseconds) truncate toward zero, so a
// negative span has negative parts. Arithmetic saturates at the int64 range instead of wrapping.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Days, hours, minutes, seconds (and milliseconds) added up; any may be negative.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Rounded to the nearest tick; values beyond the range saturate, NaN gives Zero.
  static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Whole days, then the 0-23 hours, 0-59 minutes, 0-59 seconds and 0-999 milliseconds parts.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;  // absolute value (MinValue saturates to MaxValue)
  TimeSpan Negate() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return Negate(); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  constexpr bool operator==(const TimeSpan& o) const { return ticks_ == o.ticks_; }
  constexpr bool operator!=(const TimeSpan& o) const { return ticks_ != o.ticks_; }
  constexpr bool operator<(const TimeSpan& o) const { return ticks_ < o.ticks_; }
  constexpr bool operator<=(const TimeSpan& o) const { return ticks_ <= o.ticks_; }
  constexpr bool operator>(const TimeSpan& o) const { return ticks_ > o.ticks_; }
  constexpr bool operator>=(const TimeSpan& o) const { return ticks_ >= o.ticks_; }

  // "[-][d.]hh:mm:ss[.fffffff]", the invariant text of the usual time libraries.
  std::string ToString() const;

 private:
  static TimeSpan FromUnits(double value, double ticksPerUnit);
  std::int64_t ticks_ = 0;
};

}  // namespace swarm
