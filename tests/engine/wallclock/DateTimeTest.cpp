/*
 * Tests calendar dates, time spans and the 64-bit binary form of a date against fixed values and a
 * day-by-day walk. The calendar, arithmetic and span tests use plain values and need no clock.
 * Tests that depend on the current time or zone run on ClockFixture, which installs a manual clock
 * at 04:00 UTC with an offset of +8 hours, so local time starts at 12:00. DateTime reads that
 * clock through WallClock, and a test moves it through the fixture's own handle. Comparing two
 * dates looks at ticks and not at the kind, which is why kinds are checked separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/ManualWallClock.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

namespace swarm {
namespace {

// Layout of the binary form: bit 63 marks a local time, bit 62 a UTC time, and the low 62 bits
// hold the ticks. The largest tick count is about 3.16e18 and 2^62 is about 4.61e18, so ticks
// never reach the flag bits.
constexpr std::uint64_t kBit63 = 1ULL << 63;
constexpr std::uint64_t kBit62 = 1ULL << 62;
constexpr std::uint64_t kLow62 = kBit62 - 1;

// Installs a manual clock in a fixed zone for the test and puts the previous clock back.
class ClockFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<ManualWallClock>(DateTime(2024, 3, 15, 4, 0, 0, DateTimeKind::Utc),
                                               TimeSpan::FromHours(8));
    // Use hands back the clock it replaces; it is kept so that TearDown can reinstall it.
    previous_ = WallClock::Use(clock_);
  }
  // The installed clock is shared by the whole process, so leaving the manual one in place would
  // carry its time and zone into later tests.
  void TearDown() override { WallClock::Use(previous_); }

  // Shared with WallClock: moving the clock through this pointer changes what DateTime::Now and
  // UtcNow return.
  std::shared_ptr<ManualWallClock> clock_;
  std::shared_ptr<WallClock> previous_;
};

struct CalendarCase {
  int year, month, day;
  std::int64_t ticks;  // midnight, from an independent proleptic Gregorian implementation
  DayOfWeek weekday;
  int dayOfYear;
};

// Each row is checked in both directions, from fields to ticks and from ticks back to fields, so
// an error in one conversion cannot hide behind the same error in the other. The day of the year
// shows the leap rule: 1 March 1900 is 31 + 28 + 1 = 60, while 29 February 2000 is 31 + 29 = 60.
TEST(DateTimeCalendar, FieldsTicksAndWeekdaysMatchKnownDates) {
  const CalendarCase cases[] = {
      {1, 1, 1, 0, DayOfWeek::Monday, 1},
      {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // 1900 is not a leap year
      {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
      {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},  // 2000 is
      {2024, 2, 29, 638447616000000000, DayOfWeek::Thursday, 60},
      {2024, 3, 15, 638460576000000000, DayOfWeek::Friday, 75},
      {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    const DateTime d(c.year, c.month, c.day);
    EXPECT_EQ(d.Ticks(), c.ticks);
    const DateTime back(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.DayOfWeek(), c.weekday);
    EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
  }
}

TEST(DateTimeCalendar, EveryDayFromYear1To9999FollowsAPlainDayCounter) {
  // A naive calendar walked day by day catches any off-by-one in the era arithmetic.
  int y = 1, m = 1, d = 1;
  // Day numbers start at 0 for 1 January of year 1, so the last one is 3652058 and the loop
  // includes it.
  const std::int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  for (std::int64_t days = 0; days <= lastDay; ++days) {
    int cy, cm, cd;
    DateTime::CivilFromDays(days, cy, cm, cd);
    // One plain comparison per day instead of several EXPECT macros: the loop runs over 3.6
    // million times, and FAIL leaves the test at the first wrong day instead of reporting every
    // day after it.
    if (cy != y || cm != m || cd != d || DateTime::DaysFromCivil(y, m, d) != days) {
      FAIL() << "day " << days << ": expected " << y << "-" << m << "-" << d << ", got " << cy
             << "-" << cm << "-" << cd;
    }
    // Moves to the next day only after the comparison, as day 0 must match the starting date. The
    // month lengths come from DaysInMonth, so the walk also depends on that method being right.
    if (++d > DateTime::DaysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  // The step after 31 December 9999 rolls the year over, which proves that the walk ended exactly
  // on the last supported day.
  EXPECT_EQ(y, 10000);
}

TEST(DateTimeCalendar, TimeOfDayFieldsAndText) {
  const DateTime t(2024, 3, 15, 9, 5, 3, 250, DateTimeKind::Utc);
  EXPECT_EQ(t.Hour(), 9);
  EXPECT_EQ(t.Minute(), 5);
  EXPECT_EQ(t.Second(), 3);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.ToString(), "2024-03-15 09:05:03");
  EXPECT_EQ(t.ToIso8601(), "2024-03-15T09:05:03.250Z");
  // Date drops the time of day. The expected value has another kind, which equality ignores.
  EXPECT_EQ(t.Date(), DateTime(2024, 3, 15));
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
}

// The sum does not grow with the date: 31 January 2024 gives 2056 and the next day, 1 February,
// gives 2027. Code that compares such sums can test for a difference but cannot tell which day is
// later.
TEST(DateTimeCalendar, YearPlusMonthPlusDayIsAPlainSum) {
  // The day number of the play-day counting: different dates may share a sum.
  struct Case {
    int y, m, d, sum;
  } cases[] = {{2024, 3, 15, 2042}, {2024, 4, 14, 2042}, {2024, 1, 31, 2056}, {2024, 2, 1, 2027}};
  for (const auto& c : cases) {
    const DateTime day(c.y, c.m, c.d);
    EXPECT_EQ(day.Year() + day.Month() + day.Day(), c.sum);
  }
}

TEST(DateTimeArithmetic, AddingCrossesMonthsLeapDaysAndClampsAtTheEnds) {
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0).AddHours(2), DateTime(2024, 2, 29, 1, 0, 0));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 30).AddSeconds(45), DateTime(2025, 1, 1, 0, 0, 15));
  EXPECT_EQ(DateTime(2024, 3, 1).AddMinutes(-1), DateTime(2024, 2, 29, 23, 59, 0));
  // Results outside the calendar stop at its first or last instant instead of wrapping or
  // throwing, even for the largest spans in either direction.
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime(5000, 1, 1).Add(TimeSpan::MaxValue()), DateTime::MaxValue());
  EXPECT_EQ(DateTime(5000, 1, 1).Add(TimeSpan::MinValue()), DateTime::MinValue());
  const DateTime a(2024, 3, 15, 10, 0, 0);
  EXPECT_EQ((a.AddSeconds(90) - a).TotalSeconds(), 90.0);
  EXPECT_EQ(a.AddDays(1).Kind(), a.Kind());
}

// Total values cover the whole span, while the parts are what remains after the larger units are
// taken out. 90061 seconds is 86400 + 3600 + 60 + 1, so each part is 1 although TotalSeconds is
// 90061.
TEST(TimeSpanParts, ElapsedSecondsAndTheZeroTo59SecondsPart) {
  struct Case {
    double seconds;
    int days, hours, minutes, secondsPart;
  } cases[] = {
      {0, 0, 0, 0, 0},        {59.9, 0, 0, 0, 59}, {60, 0, 0, 1, 0},    {125, 0, 0, 2, 5},
      {3599.5, 0, 0, 59, 59}, {90061, 1, 1, 1, 1}, {-61, 0, 0, -1, -1},  // parts of a negative span
                                                                         // are negative
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const TimeSpan s = TimeSpan::FromSeconds(c.seconds);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), c.seconds);
    EXPECT_EQ(s.Days(), c.days);
    EXPECT_EQ(s.Hours(), c.hours);
    EXPECT_EQ(s.Minutes(), c.minutes);
    EXPECT_EQ(s.Seconds(), c.secondsPart);
  }
  // The cast cuts the fraction off rather than rounding, so 125.7 gives 125 and not 126.
  EXPECT_EQ(static_cast<int>(TimeSpan::FromSeconds(125.7).TotalSeconds()), 125);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(0.5).TotalMinutes(), 720);
}

TEST(TimeSpanParts, ArithmeticSaturatesAndTextIsInvariant) {
  EXPECT_EQ(TimeSpan(1, 2, 3) + TimeSpan(0, 0, 57), TimeSpan(1, 3, 0));
  EXPECT_LT(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1.5));
  // With a single argument the constructor takes ticks, so this is the smallest step past the
  // limit.
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // A two's complement minimum has no positive counterpart, so negation has to saturate here as
  // well.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(-5).Duration(), TimeSpan::FromSeconds(5));
  // Converting a double that is out of range, or not a number, to an integer is undefined in C++,
  // so both inputs need a result chosen before the conversion.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  // The day part and the seven-digit fraction appear only when they are not zero; the next line
  // shows the short form, with the sign in front.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
  EXPECT_EQ(TimeSpan::FromSeconds(-61).ToString(), "-00:01:01");
}

TEST_F(ClockFixture, ManualClockGivesLocalNowInItsZoneAndMovesOnlyWhenTold) {
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now, DateTime(2024, 3, 15, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 15, 4, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), now);

  clock_->AdvanceSeconds(35);
  const TimeSpan elapsed = DateTime::Now() - now;
  EXPECT_EQ(static_cast<int>(elapsed.TotalSeconds()), 35);
  EXPECT_EQ(elapsed.Seconds(), 35);
  clock_->AdvanceSeconds(60);
  EXPECT_EQ((DateTime::Now() - now).Seconds(), 35);  // 95 s: the part is 35

  // A cooldown "now + 30 s" is over exactly when the clock reaches it.
  const DateTime next = DateTime::Now().AddSeconds(30);
  // 29.9 and 0.1 seconds must add up to exactly 30 seconds of ticks; losing a single tick would
  // leave the clock just short of the deadline.
  clock_->AdvanceSeconds(29.9);
  EXPECT_LT(DateTime::Now(), next);
  clock_->AdvanceSeconds(0.1);
  EXPECT_GE(DateTime::Now(), next);

  // A local time is converted with the clock's offset before it is stored: midnight at +8 is 16:00
  // UTC on the day before.
  clock_->Set(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2029, 12, 31, 16, 0, 0));
  // Changing the offset keeps the instant: 16:00 UTC is unchanged and reads as 11:00 at -5.
  clock_->utcOffset(TimeSpan::FromHours(-5));
  EXPECT_EQ(DateTime::Now(), DateTime(2029, 12, 31, 11, 0, 0));
  clock_->Advance(TimeSpan::FromDays(-1));  // clocks can be moved back
  EXPECT_EQ(DateTime::Now(), DateTime(2029, 12, 30, 11, 0, 0));
}

TEST_F(ClockFixture, LocalAndUniversalConversionsUseTheCurrentZone) {
  const DateTime local(2024, 3, 15, 12, 0, 0, DateTimeKind::Local);
  const DateTime utc = local.ToUniversalTime();
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime(2024, 3, 15, 4, 0, 0));
  EXPECT_EQ(utc.ToLocalTime(), local);
  EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  // Converting to the kind a value already has changes nothing, so repeated calls do not shift the
  // time twice.
  EXPECT_EQ(local.ToLocalTime(), local);
  EXPECT_EQ(utc.ToUniversalTime(), utc);
}

TEST_F(ClockFixture, LocalEncodingSetsBit63AndCarriesUtcTicks) {
  // The first date is at noon so that taking off 8 hours still leaves a time inside year 1; the
  // case where it does not is tested separately.
  const DateTime dates[] = {
      DateTime(1, 1, 1, 12, 0, 0, DateTimeKind::Local),
      DateTime(1970, 1, 1, 8, 0, 0, DateTimeKind::Local),
      DateTime(2000, 2, 29, 23, 59, 59, DateTimeKind::Local),
      DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Local),
      DateTime(2024, 3, 15, 12, 34, 56, 789, DateTimeKind::Local),
      DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Local),
  };
  for (const DateTime& d : dates) {
    SCOPED_TRACE(d.ToString());
    const std::int64_t encoded = d.ToBinary();
    const std::uint64_t bits = static_cast<std::uint64_t>(encoded);
    // Bit 63 is the sign bit, so a stored local time reads as a negative number, also in its text
    // form.
    EXPECT_LT(encoded, 0);
    EXPECT_EQ(std::to_string(encoded)[0], '-');
    EXPECT_TRUE(bits & kBit63);
    EXPECT_FALSE(bits & kBit62);
    EXPECT_EQ(static_cast<std::int64_t>(bits & kLow62), d.Ticks() - TimeSpan::TicksPerHour * 8);
    const DateTime back = DateTime::FromBinary(encoded);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), d.Ticks());
  }
  // A fixed value, as stored text: 2024-03-15 12:00 at +8 is 04:00 UTC.
  const std::int64_t utcTicks = DateTime(2024, 3, 15, 4, 0, 0).Ticks();
  const std::int64_t expected =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kBit63);
  EXPECT_EQ(DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Local).ToBinary(), expected);
  EXPECT_EQ(std::to_string(expected), "-8584911316854775808");
}

TEST_F(ClockFixture, UtcAndUnspecifiedEncodingsRoundTrip) {
  const DateTime dates[] = {DateTime(1, 1, 1), DateTime(2024, 2, 29, 6, 30, 0),
                            DateTime::MaxValue()};
  for (const DateTime& d : dates) {
    // SpecifyKind relabels the value without shifting it, so the ticks must still equal those of
    // the original.
    const DateTime utc = d.SpecifyKind(DateTimeKind::Utc);
    const std::int64_t u = utc.ToBinary();
    EXPECT_GE(u, 0);
    EXPECT_EQ(static_cast<std::uint64_t>(u) & (kBit63 | kBit62), kBit62);
    EXPECT_EQ(DateTime::FromBinary(u).Ticks(), d.Ticks());
    EXPECT_EQ(DateTime::FromBinary(u).Kind(), DateTimeKind::Utc);

    // A date without a kind sets neither flag, so its encoding is just the tick count.
    EXPECT_EQ(d.ToBinary(), d.Ticks());
    EXPECT_EQ(DateTime::FromBinary(d.Ticks()).Kind(), DateTimeKind::Unspecified);
  }
}

// What is stored is the UTC instant: 20:00 at +8 is 12:00 UTC, which a reader at -5 sees as 07:00.
// The clock reading therefore changes between zones while the moment does not.
TEST_F(ClockFixture, LocalEncodingReadInAnotherZoneKeepsTheInstant) {
  const DateTime stored(2024, 6, 1, 20, 0, 0, DateTimeKind::Local);  // 12:00 UTC
  const std::int64_t encoded = stored.ToBinary();
  clock_->utcOffset(TimeSpan::FromHours(-5));
  const DateTime read = DateTime::FromBinary(encoded);
  EXPECT_EQ(read, DateTime(2024, 6, 1, 7, 0, 0));
  EXPECT_EQ(read.ToUniversalTime(), DateTime(2024, 6, 1, 12, 0, 0));
}

TEST_F(ClockFixture, LocalTimesBeforeTheFirstUtcInstantClampAndCorruptValuesDoNotThrow) {
  // 0001-01-01 00:00 at +8 would be 8 hours before the first representable UTC instant.
  const std::int64_t encoded = DateTime(1, 1, 1, DateTimeKind::Local).ToBinary();
  EXPECT_EQ(static_cast<std::uint64_t>(encoded) & kLow62, 0u);
  // Clamping loses the original time: the stored instant is UTC zero, and adding the 8 hours back
  // gives 08:00 instead of midnight.
  EXPECT_EQ(DateTime::FromBinary(encoded), DateTime(1, 1, 1, 8, 0, 0));

  // Both kind flags together match none of the three encodings, and the other value is one tick
  // past the last date. TryFromBinary reports such values as empty, while FromBinary has to return
  // some date.
  const std::int64_t bothFlags = static_cast<std::int64_t>(kBit63 | kBit62 | 12345);
  const std::int64_t tooLarge = DateTime::MaxTicks + 1;
  EXPECT_FALSE(DateTime::TryFromBinary(bothFlags).has_value());
  EXPECT_FALSE(DateTime::TryFromBinary(tooLarge).has_value());
  EXPECT_TRUE(DateTime::TryFromBinary(DateTime::MaxTicks).has_value());
  EXPECT_EQ(DateTime::FromBinary(tooLarge), DateTime::MaxValue());
  // All 64 bits are set in -1, so both flags are on and the tick part is out of range too.
  EXPECT_NO_THROW(DateTime::FromBinary(-1));
}

}  // namespace
}  // namespace swarm
