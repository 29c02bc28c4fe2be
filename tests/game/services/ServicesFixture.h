#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Screen.h"
#include "engine/core/Debug.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PrefValue.h"
#include "engine/time/Time.h"
#include "game/frame/BasePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdManager.h"
#include "tests/support/harness.h"

namespace swarm::test {

// What the game told the outside services, read back from the in-memory event log.
struct SentLog {
  static std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> out;
    for (const std::string& line : Platform::eventLog().lines())
      out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // Attribution events sent, by event, in order.
  static std::vector<AdJustEventEnum> Attribution() {
    const std::vector<std::string>& tokens = Platform::settings().tokens;
    std::vector<AdJustEventEnum> out;
    for (const auto& line : Lines()) {
      if (line["service"] != "Attribution") continue;
      const std::string token = line["args"]["token"];
      for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i] == token) out.push_back(static_cast<AdJustEventEnum>(i));
    }
    return out;
  }
  static int Count(AdJustEventEnum e) {
    int n = 0;
    for (AdJustEventEnum s : Attribution()) n += s == e;
    return n;
  }
  // Calls of the native analytics class: {"method", "values", "types"} objects, in order.
  static std::vector<nlohmann::json> Native(const std::string& method = "") {
    std::vector<nlohmann::json> out;
    for (const auto& line : Lines())
      if (line["service"] == "NativeAnalytics" && (method.empty() || line["name"] == method))
        out.push_back(line["args"]);
    return out;
  }
  // The texts of the one-text calls of `method`.
  static std::vector<std::string> Texts(const std::string& method) {
    std::vector<std::string> out;
    for (const auto& call : Native(method)) out.push_back(call["values"][0]);
    return out;
  }
  static void Clear() { Platform::eventLog().Clear(); }
};

// The real scene with a fast local ad stand-in: it initialises in 0.05 s, loads in 0.1 s, plays
// rewarded videos for `rewardedSeconds` and interstitials for 1 s, and fills only scripted loads
// unless `fill` is set. The wall clock moves with the frames (Run), as a device's would.
struct ServicesSetup {
  float rewardedSeconds = 2.0f;
  double fill = 0.0;
  double revenue = 0.0;
};

class ServicesTest : public ::testing::Test {
 public:
  using Setup = ServicesSetup;

  static HarnessOptions Options(Setup setup) {
    HarnessOptions o;
    o.now = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local);
    o.configure = [setup] {
      AdStandInConfig config;
      config.initSeconds = 0.05f;
      config.loadSeconds = 0.1f;
      config.rewardedSeconds = setup.rewardedSeconds;
      config.interstitialSeconds = 1.0f;
      config.fillRate = setup.fill;
      config.revenuePerImpression = setup.revenue;
      Platform::ads(std::make_shared<LocalAdMediation>(config));
    };
    return o;
  }

 protected:
  explicit ServicesTest(Setup setup = {}) : h(Options(setup)) {
    wasLogging_ = MLog::enabled();
    MLog::enabled(true);  // the game's log lines are part of what is checked
  }
  ~ServicesTest() override { MLog::enabled(wasLogging_); }

  void Boot() {
    h.Boot();
    ads = AdManager::_instance;
    ASSERT_NE(ads, nullptr);
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    Run(0.2f);  // the SDK initialises; the first loads find no fill
  }

  LocalAdMediation& Stand() { return static_cast<LocalAdMediation&>(Platform::ads()); }

  // Frames for `seconds`, the wall clock moving with them.
  void Run(float seconds) {
    const float dt = h.options().frameTime;
    const int n = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < n; ++i) {
      h.clock().AdvanceSeconds(dt);
      h.Frames(1);
    }
  }

  // Frames until the wall clock reads `at` (local time).
  void RunUntil(const DateTime& at) {
    while (DateTime::Now() < at) Run(h.options().frameTime);
  }

  // A rewarded video scripted to turn out as `script`, loaded and ready. A load already under
  // way (the wrapper's own, unfilled) is let fail first: its retry takes the script.
  void LoadRewarded(AdScript script = {}) {
    Stand().Script(ads->RewardID, script);
    ads->LoadRewardedAd();
    for (int i = 0; i < 600 && !ads->IsRewardedAdReady(); ++i) Run(h.options().frameTime);
    ASSERT_TRUE(ads->IsRewardedAdReady());
  }
  void LoadInterstitial() {
    Stand().Script(ads->InterstitialID, AdOutcome::Completes);
    ads->LoadInterstitial();
    for (int i = 0; i < 600 && !Platform::ads().IsInterstitialReady(ads->InterstitialID); ++i)
      Run(h.options().frameTime);
    ASSERT_TRUE(Platform::ads().IsInterstitialReady(ads->InterstitialID));
  }

  // Every rewarded notification as "<name>:<purpose>", in order.
  void Record() {
    ads->RewardVideoDiaplayed.Add(
        [this](int p) { heard.push_back("displayed:" + std::to_string(p)); });
    ads->RewardVideoComplete.Add(
        [this](int p) { heard.push_back("complete:" + std::to_string(p)); });
    ads->RewardVideoFail.Add([this](int p) { heard.push_back("fail:" + std::to_string(p)); });
    ads->RewardVideoFailedDisplayed.Add(
        [this](int p) { heard.push_back("failedDisplayed:" + std::to_string(p)); });
  }

  static std::string TopName() {
    BasePanel* top = UIManager::Instance().TopPanel();
    return top ? top->gameObject()->name() : "";
  }

  // A run of level 0 started from the home panel, in play after the battle screen's tap.
  void StartRun() {
    ASSERT_TRUE(h.Tap("Canvas/HomePanel(Clone)/button_Start"));
    Run(0.25f);
    ASSERT_EQ(TopName(), "GamePanel(Clone)");
    PressScreen();
  }
  void PressScreen() {
    const float x = Screen::width() * 0.5f;
    const float y = Screen::height() * 0.4f;
    h.PointerDown(x, y);
    Run(h.options().frameTime);
    h.PointerUp(x, y);
    Run(h.options().frameTime);
  }

  Harness h;
  AdManager* ads = nullptr;
  GameManager* gm = nullptr;
  std::vector<std::string> heard;

 private:
  bool wasLogging_ = false;
};

}  // namespace swarm::test
