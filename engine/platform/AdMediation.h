#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace swarm {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

// Error codes the local mediation reports (real networks add their own).
enum class AdErrorCode {
  Unspecified = -1,
  NotInitialized = -2,  // load or show before the SDK finished initialising
  NotReady = -3,        // show without a loaded ad
  AlreadyShowing = -4,  // show while another full-screen ad is on screen
  DisplayFailed = -5,   // the creative could not be shown
  InvalidAdUnit = -6,   // empty ad unit, or one used with another format
  NoFill = 204,         // no network had an ad
};

// The impression an ad callback is about. `revenue` is this impression's revenue in the
// mediation's revenue unit (0 before it is known).
struct AdInfo {
  std::string adUnitIdentifier;
  AdFormat format = AdFormat::Rewarded;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
};

struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = false;
  std::string countryCode;
};

// What a front end draws while a full-screen ad is on screen (a placeholder in local builds).
struct AdPlaceholder {
  bool active = false;
  AdFormat format = AdFormat::Rewarded;
  std::string adUnitIdentifier;
  std::string placement;
  float duration = 0.0f;     // seconds the ad runs
  float secondsLeft = 0.0f;  // until it ends on its own
};

// What a front end draws for a created banner.
struct BannerView {
  std::string adUnitIdentifier;
  BannerPosition position = BannerPosition::BottomCenter;
  Color backgroundColor = Color::black();
  bool loaded = false;    // a creative is available
  bool visible = false;   // shown by the game (draw only when loaded too)
  bool expanded = false;  // the user opened it; collapses by itself
};

// The ad-mediation SDK: rewarded ads, interstitials and banners by ad unit.
//
// Every callback is raised from Tick on the main thread, never from inside the call that caused
// it, so a caller can finish its own bookkeeping before hearing back. For one rewarded show the
// callbacks come as: displayed, revenue paid, (clicked), received reward, hidden; or display
// failed alone. The reward always comes before hidden. Main thread only.
class AdMediation {
 public:
  using ErrorInfo = AdErrorInfo;

  virtual ~AdMediation() = default;

  // Starts initialisation with the mediation key; OnSdkInitialized follows from Tick. Loads
  // requested before it has finished are served once it has.
  virtual void InitializeSdk(const std::string& sdkKey) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void LoadRewardedAd(const std::string& adUnit) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement = "") = 0;

  virtual void LoadInterstitial(const std::string& adUnit) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
  virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement = "") = 0;

  // A banner loads as soon as it is created and shows once ShowBanner is called.
  virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, const Color& color) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;
  virtual void DestroyBanner(const std::string& adUnit) = 0;

  // Advances loads, shows and refreshes by the real frame time and raises the due callbacks.
  virtual void Tick(float realSeconds) = 0;

  // The full-screen ad on screen, if any.
  virtual const AdPlaceholder& showing() const = 0;
  // The user closes the full-screen ad; an unfinished rewarded ad then ends without reward.
  virtual void Close() = 0;
  // The user taps the full-screen ad, or a banner.
  virtual void Click() = 0;
  virtual void ClickBanner(const std::string& adUnit) = 0;
  virtual const std::vector<BannerView>& banners() const = 0;

  Event<const SdkConfiguration&> OnSdkInitialized;

  Event<const std::string&, const AdInfo&> OnRewardedAdLoaded;
  Event<const std::string&, const AdErrorInfo&> OnRewardedAdLoadFailed;
  Event<const std::string&, const AdInfo&> OnRewardedAdDisplayed;
  Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnRewardedAdDisplayFailed;
  Event<const std::string&, const AdInfo&> OnRewardedAdClicked;
  Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaid;
  Event<const std::string&, const AdReward&, const AdInfo&> OnRewardedAdReceivedReward;
  Event<const std::string&, const AdInfo&> OnRewardedAdHidden;

  Event<const std::string&, const AdInfo&> OnInterstitialLoaded;
  Event<const std::string&, const AdErrorInfo&> OnInterstitialLoadFailed;
  Event<const std::string&, const AdInfo&> OnInterstitialDisplayed;
  Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnInterstitialDisplayFailed;
  Event<const std::string&, const AdInfo&> OnInterstitialClicked;
  Event<const std::string&, const AdInfo&> OnInterstitialHidden;
  Event<const std::string&, const AdInfo&> OnInterstitialRevenuePaid;

  Event<const std::string&, const AdInfo&> OnBannerLoaded;
  Event<const std::string&, const AdErrorInfo&> OnBannerLoadFailed;
  Event<const std::string&, const AdInfo&> OnBannerClicked;
  Event<const std::string&, const AdInfo&> OnBannerRevenuePaid;
  Event<const std::string&, const AdInfo&> OnBannerExpanded;
  Event<const std::string&, const AdInfo&> OnBannerCollapsed;
};

}  // namespace swarm
