#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/DateTime.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class AdMediation;
struct AdErrorInfo;
struct AdInfo;

// The one way the game shows ads: rewarded videos (each requested with a VideoAdEnum purpose
// whose outcome is broadcast to every subscriber), interstitials behind a cooldown, and the
// battle banner, all through the platform's ad mediation. It keeps one rewarded ad and one
// interstitial loaded (failed loads retry every 8 s of game time without end), counts ads in the
// stored preferences, hands ad revenue to the revenue wrapper in batches of at least
// Revenue_Tag, and reports ads to attribution and native analytics.
//
// Outcomes of one rewarded request: RewardVideoDiaplayed, then exactly one of
// RewardVideoComplete or RewardVideoFail; or RewardVideoFailedDisplayed alone; or nothing at
// all when no ad was loaded (a load starts instead). The purpose an outcome carries is the one
// the video was shown with: a request made while a video plays cannot redirect its reward.
//
// A close without the reward callback counts as earned once the video was on screen for 30 s
// (wall clock) or more; sooner, or with no displayed callback for this show, it is a failure.
//
// Interstitial cooldown: none before 30 s after InitAd, 60 s (adCd) after one closes and 120 s
// after a rewarded video is shown.
class AdManager : public Component {
 public:
  static AdManager* _instance;

  Event<int> RewardVideoComplete;
  Event<int> RewardVideoFail;
  Event<int> RewardVideoDiaplayed;
  Event<int> RewardVideoFailedDisplayed;
  Event<> RewardedLoadedEvent;
  // Every interstitial callback, with its name ("LoadedEvent", "DisplayedEvent", ...).
  Event<const std::string&> OnInterstitialLoaded;

  // When the current rewarded video was displayed; unset from its show until then.
  std::optional<DateTime> dateTime;
  int adEnum = static_cast<int>(VideoAdEnum::RELOAD_SKILL);
  bool isGetReward = false;
  int adCd = 60;
  DateTime nextInterstitialAdTime;
  // Settings: the mediation key and the three ad units (the platform settings' values).
  std::string SdkKey;
  std::string InterstitialID;
  std::string RewardID;
  std::string BannerID;
  bool isInit = false;
  double Revenue_Tag = static_cast<double>(0.1f);
  bool isIntersitialDisplay = false;

  // Registers the instance (a second one destroys itself) and reads the ad settings.
  void Awake() override;
  void OnDestroy() override;

  // Once, from start-up: starts the SDK, loads a rewarded ad, an interstitial and the banner.
  void InitAd();

  void ShowRewardVideo(int purpose);
  void ShowRewardVideo(VideoAdEnum purpose) { ShowRewardVideo(static_cast<int>(purpose)); }
  bool IsRewardedAdReady() const;
  // Asks for an interstitial: at once when `waitTime` is 0, else 1 s later (always 1 s).
  void ShowInterstitial(float waitTime);
  void ShowInterstitialCall();
  // The cooldown is over and an interstitial is loaded.
  bool InterstitialIsReady() const;

  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  void LoadRewardedAd();
  void LoadInterstitial();
  void LoadBanner();

  // The stored revenue not yet handed over ("Torvane_curRevenueStr", decimal text). A text that
  // does not read as a number of at least 0 counts as 0, with a warning.
  static double StoredRevenue();
  static constexpr const char* kRevenueKey = "Torvane_curRevenueStr";

 private:
  void Subscribe(AdMediation& ads);
  void RewardedLoaded(const std::string& unit);
  void RewardedLoadFailed(const std::string& unit);
  void RewardedDisplayed(const std::string& unit);
  void RewardedDisplayFailed(const std::string& unit);
  void RewardedReceivedReward(const std::string& unit);
  void RewardedHidden(const std::string& unit);
  void InterstitialCallback(const std::string& unit, const char* name);
  void BannerCollapsed(const std::string& unit);
  void RevenuePaid(const AdInfo& info);
  void ReportEnd(int purpose, bool earned);
  void CreateBanner();

  // The purpose the current rewarded video was shown with; -1 between videos.
  int shownPurpose_ = -1;
  bool subscribed_ = false;
};

}  // namespace swarm
