/*
 * Exercises the Platform registry, which hands out local services built from the configured
 * settings and lets callers install their own instead. The fixture resets the registry, installs
 * an application and an in-memory event log, then configures it from the config in the assets
 * folder. Tests use the services through the static accessors, push time forward with
 * Platform::Tick, and read results from callbacks or the log. The registry is global state, so
 * each test has to leave it reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/LocalApplication.h"
#include "engine/platform/Locale.h"
#include "engine/platform/NativeAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/SocialEvents.h"
#include "engine/platform/Vibration.h"

namespace swarm {
namespace {

std::string ShippedConfigPath() {
  // Falls back to a path relative to this source file when SWARM_ASSETS is unset or empty.
  if (const char* assets = std::getenv("SWARM_ASSETS"); assets && *assets)
    return std::string(assets) + "/config/platform.json";
  return (std::filesystem::path(__FILE__).parent_path() / "../../../assets/config/platform.json")
      .lexically_normal()
      .string();
}

// A fake ad SDK that only counts frames: what a test installs in place of the stand-in.
class CountingAds : public LocalAdMediation {
 public:
  void Tick(float realSeconds) override {
    ++ticks;
    seconds += realSeconds;
    LocalAdMediation::Tick(realSeconds);
  }
  int ticks = 0;
  float seconds = 0.0f;
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops whatever an earlier test left in the global registry. The application and log go in
    // before a test asks for a service, so the lines it logs land in this log.
    Platform::Reset();
    Platform::application(std::make_shared<LocalApplication>("9.9.9", dir.path().string()));
    log = EventLog::InMemory();
    Platform::eventLog(log);
    Platform::Configure(PlatformSettings::LoadFile(ShippedConfigPath()));
  }
  void TearDown() override { Platform::Reset(); }

  // Fixture members are destroyed after TearDown, so the folder still exists while Platform lets
  // go of its services.
  test::TempDir dir;
  std::shared_ptr<EventLog> log;
};

TEST_F(PlatformTest, LocalServicesComeFromTheConfiguredSettings) {
  EXPECT_EQ(Platform::settings().tokens.size(), 126u);
  EXPECT_EQ(Platform::qualitySettings().names(),
            (std::vector<std::string>{"Low", "Medium", "High"}));
  EXPECT_EQ(Platform::application().version(), "9.9.9");
  EXPECT_FALSE(Platform::deviceInfo().deviceUniqueIdentifier().empty());
  EXPECT_EQ(Platform::attribution().adid().size(), 32u);
  EXPECT_EQ(Platform::nativeAnalytics().deviceId(),
            Platform::deviceInfo().deviceUniqueIdentifier());

  // The logged services write to the installed log, and native calls are checked against the
  // method table of the settings.
  Platform::vibration().Vibrate(80);
  EXPECT_TRUE(Platform::nativeAnalytics().Call("SetUserInt", {"current_coins", 120}));
  EXPECT_TRUE(Platform::nativeAnalytics().Call("launch", {}));
  // The method table wants an int here. 120LL is a long, so the call is refused and leaves no line
  // in the log.
  EXPECT_FALSE(Platform::nativeAnalytics().Call("SetUserInt", {"current_coins", 120LL}));
  Platform::attribution().TrackEvent(Platform::settings().tokens[0]);
  ASSERT_EQ(log->lines().size(), 4u);
  EXPECT_EQ(nlohmann::json::parse(log->lines()[0])["service"], "Vibration");
  EXPECT_EQ(nlohmann::json::parse(log->lines()[3])["args"]["token"],
            Platform::settings().tokens[0]);
}

TEST_F(PlatformTest, TickAdvancesTheAsyncServicesWithTheirConfiguredTiming) {
  // The reference cast throws if the registry holds another kind of service, ending the test at
  // once.
  auto& ads = dynamic_cast<LocalAdMediation&>(Platform::ads());
  EXPECT_DOUBLE_EQ(ads.config().fillRate, Platform::settings().adStandIn.fillRate);
  bool initialised = false;
  // Subscribed before InitializeSdk so that the result cannot be missed.
  ads.OnSdkInitialized +=
      [&](const SdkConfiguration& c) { initialised = c.isSuccessfullyInitialized; };
  ads.InitializeSdk(Platform::settings().SdkKey);
  bool social = false;
  Platform::socialEvents().Initialize([&] { social = true; });
  bool reviewed = false;
  Platform::review().RequestReviewFlow(
      [&](std::optional<ReviewInfo> i, ReviewErrorCode) { reviewed = i.has_value(); });
  // Sixty steps of 1/60 add up to about one second, so the configured delays of all three services
  // must be shorter than that.
  for (int i = 0; i < 60; ++i) Platform::Tick(1.0f / 60.0f);
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(social);
  EXPECT_TRUE(reviewed);
}

TEST_F(PlatformTest, InstalledServicesReplaceTheLocalOnesAndNullRestoresThem) {
  auto fake = std::make_shared<CountingAds>();
  Platform::ads(fake);
  EXPECT_EQ(&Platform::ads(), fake.get());
  Platform::Tick(0.25f);
  Platform::Tick(0.25f);
  EXPECT_EQ(fake->ticks, 2);
  EXPECT_FLOAT_EQ(fake->seconds, 0.5f);

  // The test still holds the fake, so its counter stays readable and its address cannot be reused
  // by the new service. The count staying at 2 shows that Tick no longer reaches it.
  Platform::ads(nullptr);
  EXPECT_NE(&Platform::ads(), fake.get());
  EXPECT_NE(dynamic_cast<LocalAdMediation*>(&Platform::ads()), nullptr);
  Platform::Tick(0.25f);
  EXPECT_EQ(fake->ticks, 2);
}

// Uses no fixture because it needs a registry without settings.
TEST(PlatformRegistry, TickCreatesNothingAndResetDropsEverything) {
  Platform::Reset();
  // No settings configured and none on disk would throw: Tick must not try to create services.
  EXPECT_NO_THROW(Platform::Tick(0.1f));
  auto log = EventLog::InMemory();
  Platform::eventLog(log);
  EXPECT_EQ(&Platform::eventLog(), log.get());
  Platform::Reset();
  // The old log is still held here, so a different address proves that a new one was made. The
  // last Reset drops that one as well.
  EXPECT_NE(&Platform::eventLog(), log.get());
  Platform::Reset();
}

}  // namespace
}  // namespace swarm
