/*
 * Exercises an event log that holds one JSON object per line, and the services that write to it.
 * The fixture swaps in a clock with a known time before each test and puts the former one back
 * afterwards. In the service tests the log is in memory and shared with the service: an event that
 * is accepted adds a line, while a refused one adds a warning and no line. The tests therefore
 * compare both counts and then parse lines by index, which makes the order of calls part of each
 * expectation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/LoggedNativeAnalytics.h"
#include "engine/platform/LoggedSocialEvents.h"
#include "engine/platform/LoggedVibration.h"
#include "engine/platform/ManualWallClock.h"

namespace swarm {
namespace {
using nlohmann::json;

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The local offset is eight hours so that UTC and local time cannot be confused: the log must
    // show 10:20:30.123Z, where local time would read 18:20:30. Use returns the clock it replaces,
    // which is kept for TearDown.
    previous_ = WallClock::Use(std::make_shared<ManualWallClock>(
        DateTime(2024, 3, 15, 10, 20, 30, 123, DateTimeKind::Utc), TimeSpan::FromHours(8)));
  }
  void TearDown() override { WallClock::Use(previous_); }

  // Fails loudly in both bad cases: at throws when there is no such line, and parse throws when
  // the line is not valid JSON.
  static json Line(const EventLog& log, std::size_t i) { return json::parse(log.lines().at(i)); }
  static std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  std::shared_ptr<WallClock> previous_;
};

TEST_F(EventLogTest, EachLineIsOneJsonObjectWithTimeServiceNameAndTypedArgs) {
  auto log = EventLog::InMemory();
  // One value for each argument type. The long does not fit in 32 bits, 0.5f is exact in binary
  // and so survives widening to double, and the string holds quotes and a newline that must be
  // escaped to keep the record on one line.
  log->Append("Svc", "First",
              {{"i", 7},
               {"l", 1234567890123LL},
               {"f", 0.5f},
               {"d", 0.1},
               {"b", true},
               {"s", "文本 \"quoted\"\n"}});
  log->Append("Svc", "Second");
  ASSERT_EQ(log->lines().size(), 2u);
  for (const auto& l : log->lines()) EXPECT_EQ(l.find('\n'), std::string::npos);

  const json first = Line(*log, 0);
  EXPECT_EQ(first["time"], "2024-03-15T10:20:30.123Z");
  EXPECT_EQ(first["service"], "Svc");
  EXPECT_EQ(first["name"], "First");
  const json& args = first["args"];
  EXPECT_TRUE(args["i"].is_number_integer());
  EXPECT_EQ(args["i"], 7);
  EXPECT_EQ(args["l"].get<long long>(), 1234567890123LL);
  EXPECT_EQ(args["f"].get<double>(), 0.5);
  EXPECT_EQ(args["d"].get<double>(), 0.1);
  EXPECT_EQ(args["b"], true);
  EXPECT_EQ(args["s"], "文本 \"quoted\"\n");
  // An event without arguments still carries an empty args object, so readers need not handle a
  // missing key.
  EXPECT_TRUE(Line(*log, 1)["args"].is_object());
  EXPECT_TRUE(Line(*log, 1)["args"].empty());
}

TEST_F(EventLogTest, FileModeCreatesFoldersAppendsAndFlushesEachLine) {
  test::TempDir dir;
  const std::string path = dir / "nested/deeper/events.jsonl";
  auto log = EventLog::OpenFile(path);
  log->Append("A", "one", {{"n", 1}});
  // Flushed per line: readable while the log is still open.
  ASSERT_EQ(FileLines(path).size(), 1u);
  log->Append("A", "two", {{"n", 2}});
  // Drops the test's reference to the first log before the same path is opened again; the lines
  // already written must still be there.
  log.reset();
  auto again = EventLog::OpenFile(path);  // appends, never truncates
  again->Append("A", "three", {{"n", 3}});
  const auto lines = FileLines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json::parse(lines[2])["args"]["n"], 3);
  // In file mode the lines go to disk and are not kept in memory as well.
  EXPECT_TRUE(again->lines().empty());
  EXPECT_FALSE(again->failed());
}

TEST_F(EventLogTest, AnUnwritableFileIsReportedOnceAndNeverThrows) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "x";
  // A path below a regular file cannot be opened whatever the user's permissions, so this fails
  // even for root. OpenFile still returns a log object, and the failure shows up on it later.
  auto log = EventLog::OpenFile(dir / "file/events.jsonl");  // parent is a regular file
  // Capture starts after OpenFile, so the single warning counted below comes from the three Append
  // calls: the first failure is reported and the repeats stay silent.
  test::LogCapture capture;
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(log->Append("A", "x"));
  EXPECT_TRUE(log->failed());
  ASSERT_EQ(capture.warnings.size(), 1u);
  EXPECT_NE(capture.warnings[0].find("file/events.jsonl"), std::string::npos);
}

TEST_F(EventLogTest, VibrationRecordsMillisecondsAsSixtyFourBit) {
  auto log = EventLog::InMemory();
  LoggedVibration vibration(log);
  std::vector<std::int64_t> seen;
  vibration.OnVibrate += [&](std::int64_t ms) { seen.push_back(ms); };
  vibration.Vibrate(80);
  // Zero and negative durations are both refused. Each gives a warning, but neither reaches the
  // log nor the OnVibrate listeners, so seen still holds only 80.
  test::LogCapture capture;
  vibration.Vibrate(0);
  vibration.Vibrate(-5);
  ASSERT_EQ(log->lines().size(), 1u);
  const json line = Line(*log, 0);
  EXPECT_EQ(line["service"], "Vibration");
  EXPECT_EQ(line["name"], "Vibrate");
  EXPECT_EQ(line["args"]["milliseconds"], 80);
  EXPECT_EQ(seen, std::vector<std::int64_t>{80});
  EXPECT_EQ(capture.warnings.size(), 2u);
}

TEST_F(EventLogTest, NativeAnalyticsKeepsBoxedTypesAndRefusesUnknownSignatures) {
  auto log = EventLog::InMemory();
  // Maps each method name to the exact argument types it takes; an empty list means no arguments.
  const LoggedNativeAnalytics::MethodTable methods = {
      {"launch", {}},
      {"SetUserLong", {BoxedValue::Type::String, BoxedValue::Type::Long}},
      {"nivo_app_end", {BoxedValue::Type::Float}},
  };
  LoggedNativeAnalytics native("device-1", methods, log);
  // Needs the full 64-bit signed range, so any narrowing on the way to the log would show.
  const std::int64_t stamp = -8584911316854775808LL;
  EXPECT_TRUE(native.Call("SetUserLong", {"last_login_time", stamp}));
  EXPECT_TRUE(native.Call("launch", {}));
  EXPECT_TRUE(native.Call("nivo_app_end", {12.5f}));

  test::LogCapture capture;
  // A plain 5 is boxed as int and is not widened to long. The warning must name both the signature
  // passed and the one the table holds.
  EXPECT_FALSE(native.Call("SetUserLong", {"last_login_time", 5}));  // int, not long
  EXPECT_FALSE(native.Call("no_such_method", {"x"}));
  ASSERT_EQ(capture.warnings.size(), 2u);
  EXPECT_NE(capture.warnings[0].find("SetUserLong(string, int)"), std::string::npos);
  EXPECT_NE(capture.warnings[0].find("takes SetUserLong(string, long)"), std::string::npos);

  ASSERT_EQ(log->lines().size(), 3u);
  const json line = Line(*log, 0);
  EXPECT_EQ(line["service"], "NativeAnalytics");
  EXPECT_EQ(line["name"], "SetUserLong");
  EXPECT_EQ(line["args"]["values"][0], "last_login_time");
  EXPECT_EQ(line["args"]["values"][1].get<long long>(), stamp);
  // A braced list of plain strings builds a JSON array, not an object, so this compares the type
  // names in argument order.
  EXPECT_EQ(line["args"]["types"], json({"string", "long"}));
  EXPECT_EQ(Line(*log, 1)["args"]["values"], json::array());
  EXPECT_EQ(Line(*log, 2)["args"]["types"], json({"float"}));
  EXPECT_EQ(native.deviceId(), "device-1");

  LoggedNativeAnalytics open("d", {}, log);  // no table: everything is taken
  // The literals are boxed by their C++ types: 1 as int, 2LL as long and true as bool.
  EXPECT_TRUE(open.Call("anything", {1, 2LL, true}));
  EXPECT_EQ(Line(*log, 3)["args"]["types"], json({"int", "long", "bool"}));
}

TEST_F(EventLogTest, AttributionRecordsTokensAndRevenueAndRefusesMalformedOnes) {
  auto log = EventLog::InMemory();
  LoggedAttribution attribution(LoggedAttribution::AdidFor("device"), log);
  attribution.TrackEvent("ab12cd");
  attribution.TrackEvent("zz99zz", 0.25, "USD");
  // Four refusals follow, one reason each: uppercase letters, five characters instead of six,
  // negative revenue, and revenue with an empty currency.
  test::LogCapture capture;
  attribution.TrackEvent("AB12CD");
  attribution.TrackEvent("ab12c");
  attribution.TrackEvent("ab12cd", -1.0, "USD");
  attribution.TrackEvent("ab12cd", 1.0, "");
  EXPECT_EQ(capture.warnings.size(), 4u);
  EXPECT_EQ(capture.joined().find("AB12CD"), std::string::npos);  // tokens are not echoed

  ASSERT_EQ(log->lines().size(), 2u);
  // Compares the whole object, so a call without revenue must leave out the revenue and currency
  // keys entirely.
  EXPECT_EQ(Line(*log, 0)["args"], json({{"token", "ab12cd"}}));
  EXPECT_EQ(Line(*log, 1)["args"],
            json({{"token", "zz99zz"}, {"revenue", 0.25}, {"currency", "USD"}}));

  const std::string adid = attribution.adid();
  EXPECT_EQ(adid.size(), 32u);
  EXPECT_EQ(adid.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The id is a pure function of the device text: equal input gives an equal id.
  EXPECT_EQ(adid, LoggedAttribution::AdidFor("device"));
  EXPECT_NE(adid, LoggedAttribution::AdidFor("other device"));
}

TEST_F(EventLogTest, SocialEventsInitialiseInTickAndRefuseEventsBefore) {
  auto log = EventLog::InMemory();
  LoggedSocialEvents social(log, 0.5f);
  test::LogCapture capture;
  // Calls made before initialisation are dropped with a warning, not queued: neither appears among
  // the four lines checked later.
  social.LogEvent("too_early");
  social.ActivateApp();
  EXPECT_EQ(capture.warnings.size(), 2u);

  int completed = 0;
  social.Initialize([&] {
    ++completed;
    // Accepted only if the service counts as initialised before it runs the callback. Its line
    // must also come after the Initialize line.
    social.ActivateApp();  // as the social component does once initialised
  });
  EXPECT_FALSE(social.IsInitialized());
  // The delay is 0.5: after one tick the sum is 0.3 and nothing happens, after the second it is
  // 0.6 and initialisation completes.
  social.Tick(0.3f);
  EXPECT_EQ(completed, 0);
  social.Tick(0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(social.IsInitialized());

  social.LogEvent("1_star_game_act");
  social.LogEvent("purchase", 4.99, {{"item", "gems"}, {"count", 100}});
  ASSERT_EQ(log->lines().size(), 4u);
  EXPECT_EQ(Line(*log, 0)["name"], "Initialize");
  EXPECT_EQ(Line(*log, 0)["args"]["success"], true);
  EXPECT_EQ(Line(*log, 1)["name"], "ActivateApp");
  EXPECT_EQ(Line(*log, 2)["args"],
            json({{"eventName", "1_star_game_act"}, {"parameters", json::object()}}));
  const json purchase = Line(*log, 3)["args"];
  EXPECT_EQ(purchase["valueToSum"], 4.99);
  EXPECT_EQ(purchase["parameters"], json({{"item", "gems"}, {"count", 100}}));

  // Initialising again while initialised only calls back, on the next Tick.
  social.Initialize([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  // A tick of zero length is enough, because the delay is not served a second time.
  social.Tick(0.0f);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(log->lines().size(), 4u);
}

TEST_F(EventLogTest, FailedSocialInitialisationLeavesItUninitialisedAndCanBeRetried) {
  auto log = EventLog::InMemory();
  LoggedSocialEvents social(log);
  social.failInitialization(true);
  int completed = 0;
  // The callback runs on failure too, so a caller has to ask IsInitialized to learn the outcome.
  social.Initialize([&] { ++completed; });
  social.Tick(0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(social.IsInitialized());
  EXPECT_EQ(Line(*log, 0)["args"]["success"], false);
  social.failInitialization(false);
  social.Initialize([&] { ++completed; });
  social.Tick(0.1f);
  EXPECT_TRUE(social.IsInitialized());
}

}  // namespace
}  // namespace swarm
