/*
 * Feeds command lines and single numbers straight to the parsers, with no child process. Each
 * parser returns whether it accepted the text and hands back the value or an error text through
 * reference arguments. Accepted arguments are read back field by field, refused ones are matched
 * against part of their message, and single numbers are tried at the edges of range and form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/sim/CliNumber.h"
#include "apps/sim/SimOptions.h"

namespace swarm::sim {
namespace {

TEST(SimOptions, ReadsEveryOption) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(
      ParseSimOptions({"run", "--level", "3", "--bot", "auto", "--seconds", "2.5e1", "--seed", "-7",
                       "--frame-time", "0.02", "--store", "./-odd.db", "--trace-store", "--json"},
                      o, error))
      << error;
  EXPECT_EQ(o.command, "run");
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.bot, "auto");
  EXPECT_EQ(o.seconds, 25.0f);
  EXPECT_EQ(o.seed, -7);
  EXPECT_EQ(o.frameTime, 0.02f);
  EXPECT_EQ(o.store, "./-odd.db");
  EXPECT_TRUE(o.traceStore);
  EXPECT_TRUE(o.json);
  // 25 s at 0.02 s a frame make 1250 frames. As a float 0.02 lies slightly below its decimal
  // value, so the exact quotient is a hair over 1250 and must not be rounded up.
  EXPECT_EQ(o.TotalFrames(), 1250);

  SimOptions soak;
  ASSERT_TRUE(ParseSimOptions({"soak", "--hours", "2", "--frames", "10000000"}, soak, error));
  EXPECT_EQ(soak.hours, 2.0);
  // Given both, the frame count wins over the hours, and the upper limit itself is accepted.
  EXPECT_EQ(soak.TotalFrames(), 10000000);
}

TEST(SimOptions, RefusesWhatIsNotStrictlyAValue) {
  // `error` need only occur somewhere in the message, so a row can give just its tail.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Most rows break one option's own rule. 9000000 seconds is within range by itself and fails
  // only with the frame time: 9000000 / 0.5 = 18000000 frames, over the 10000000 allowed.
  const Case cases[] = {
      {{"demo", "--seconds", "inf"},
       "--seconds: expected a number from 0 to 10000000, found \"inf\""},
      {{"--seconds", "nan"}, "found \"nan\""},
      {{"--seconds", "-1"}, "found \"-1\""},
      {{"--seconds", "10x"}, "found \"10x\""},
      {{"--seconds", " 10"}, "found \" 10\""},
      {{"--seconds", "0x10"}, "found \"0x10\""},
      {{"--seconds", "1e400"}, "found \"1e400\""},
      {{"--seconds", "9000000", "--frame-time", "0.5"},
       "--seconds: 9000000 seconds at a frame time of 0.5 are more than 10000000 frames"},
      {{"--frames", "99999999999"},
       "--frames: expected a whole number from 0 to 10000000, found \"99999999999\""},
      {{"--frames", "2.5"}, "found \"2.5\""},
      {{"--frames", "+5"}, "found \"+5\""},
      {{"--frames", ""}, "found nothing"},
      {{"--seed", "99999999999"}, "--seed: expected a whole number from -2147483648 to 2147483647"},
      {{"--level", "-1"}, "--level: expected a whole number from 0 to 2147483647, found \"-1\""},
      {{"--frame-time", "0"}, "--frame-time: expected a number from 0.001 to 1, found \"0\""},
      {{"--hours", "1e9"}, "--hours: expected a number from 0 to 1000, found \"1e9\""},
      {{"boot", "--offline-hours", "-2"},
       "--offline-hours: expected a number from 0 to 87600, found \"-2\""},
      {{"boot", "--store", "--json"}, "--store: needs a value"},
      {{"boot", "--locale", "--json"}, "--locale: needs a value"},
      {{"run", "--seed"}, "--seed: needs a value"},
      {{"run", "--bot", "human"}, "--bot: not a bot (auto): human"},
      {{"run", "--speed", "2"}, "unknown option: --speed"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an earlier message cannot satisfy a later row.
    SimOptions o;
    std::string error;
    EXPECT_FALSE(ParseSimOptions(c.args, o, error)) << c.args.back();
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(CliNumber, TakesOnlyWholeInRangeNumbers) {
  long long i = 0;
  double d = 0;
  std::string why;
  EXPECT_TRUE(CliNumber::Int("-9223372036854775808", INT64_MIN, INT64_MAX, i, why));
  EXPECT_EQ(i, INT64_MIN);
  EXPECT_FALSE(CliNumber::Int("9223372036854775808", INT64_MIN, INT64_MAX, i, why));
  EXPECT_EQ(i, INT64_MIN);  // untouched on failure
  EXPECT_TRUE(CliNumber::Real(".25", 0, 1, d, why));
  EXPECT_EQ(d, 0.25);
  // The wide range leaves it to the form to fail texts such as "1e" or "1,5".
  for (const char* text : {"", "-", ".", "-.", "e5", "1e", "1e+", "Infinity", "NaN", "1,5"})
    EXPECT_FALSE(CliNumber::Real(text, -1e300, 1e300, d, why)) << text;
  // A single dash does not make an option, which leaves negative numbers usable as values.
  EXPECT_TRUE(CliNumber::IsOption("--json"));
  EXPECT_FALSE(CliNumber::IsOption("-5"));
}

}  // namespace
}  // namespace swarm::sim
