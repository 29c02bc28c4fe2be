#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdStandInConfig.h"

namespace swarm {

// How a scripted ad request turns out (tests and scripted runs).
enum class AdOutcome {
  Completes,       // loads; plays to the end (rewarded: reward, then hidden)
  ClosedEarly,     // loads; the viewer closes it after `closeAfterSeconds`, before the end
  FailsToDisplay,  // loads; showing it fails (display failed, no displayed)
  NeverLoads,      // the load fails with no fill
};

struct AdScript {
  AdOutcome outcome = AdOutcome::Completes;
  float closeAfterSeconds = 5.0f;  // ClosedEarly only; kept below the ad's length
};

// The local mediation stand-in: real timing (initialisation, load latency, play length, banner
// refresh), seeded fill decisions and revenue per impression from AdStandInConfig, and a
// placeholder the front ends draw full screen while an ad "plays".
//
// Timing rules, all in Tick:
// - a load requested before initialisation waits for it, then takes loadSeconds; a load while the
//   unit is loading, loaded or showing is ignored; a load with no InitializeSdk call at all fails
//   (NotInitialized) on the next Tick;
// - a show marks the placeholder active at once; the next Tick raises displayed and revenue paid
//   (or display failed); play time counts from the Tick after that, so a show never ends in the
//   Tick that displays it;
// - when the play time is used up: rewarded raises received reward, then hidden; interstitial
//   raises hidden. Close() before that ends it on the next Tick with hidden only;
// - a shown or failed ad is used up: load again for the next one.
// The fill decision is made when the load is requested: the next scripted outcome for that ad
// unit if any, else the outcome set for every load (ScriptEvery) if any, else a seeded draw
// against fillRate.
//
// With `logImpressions` every impression (a displayed full-screen ad, a banner impression) is
// recorded in Platform::eventLog(): service "AdMediation", name "Impression", args {"format"
// ("rewarded", "interstitial", "banner"), "adUnit", "network", "revenue"}, as the mediation's
// own revenue report would list it.
class LocalAdMediation : public AdMediation {
 public:
  explicit LocalAdMediation(AdStandInConfig config = {}, bool logImpressions = false);

  void InitializeSdk(const std::string& sdkKey) override;
  bool IsInitialized() const override { return sdk_ == SdkState::Ready; }

  void LoadRewardedAd(const std::string& adUnit) override { Load(adUnit, AdFormat::Rewarded); }
  bool IsRewardedAdReady(const std::string& adUnit) const override;
  void ShowRewardedAd(const std::string& adUnit, const std::string& placement = "") override;

  void LoadInterstitial(const std::string& adUnit) override {
    Load(adUnit, AdFormat::Interstitial);
  }
  bool IsInterstitialReady(const std::string& adUnit) const override;
  void ShowInterstitial(const std::string& adUnit, const std::string& placement = "") override;

  void CreateBanner(const std::string& adUnit, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnit, const Color& color) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;
  void DestroyBanner(const std::string& adUnit) override;

  void Tick(float realSeconds) override;

  const AdPlaceholder& showing() const override { return placeholder_; }
  void Close() override;
  void Click() override;
  void ClickBanner(const std::string& adUnit) override;
  const std::vector<BannerView>& banners() const override { return bannerViews_; }

  // Queues the outcome of the next load request of `adUnit` (one entry per request, in order).
  void Script(const std::string& adUnit, AdScript script);
  void Script(const std::string& adUnit, AdOutcome outcome) { Script(adUnit, AdScript{outcome}); }
  std::size_t scriptedLeft(const std::string& adUnit) const;
  // The outcome of every load of any unit that has no queued script (front ends and the sim
  // play one kind of outcome throughout).
  void ScriptEvery(AdScript script) { every_ = script; }
  // The outcome of each of the front ends' ad modes: "watch" (every ad plays to the end), "skip"
  // (the viewer closes each 5 s in), "fail" (none can be shown), "none" (none ever loads). False
  // for any other name.
  static bool ModeScript(const std::string& mode, AdScript& out);
  static constexpr const char* kModes = "watch|skip|fail|none";

  const AdStandInConfig& config() const { return config_; }
  // Impressions so far (displayed full-screen ads and banner impressions).
  int impressions() const { return impressions_; }

 private:
  enum class SdkState { None, Initializing, Ready, Failed };
  enum class UnitState { Idle, Loading, Ready, Showing };

  struct Unit {
    std::string id;
    AdFormat format = AdFormat::Rewarded;
    UnitState state = UnitState::Idle;
    float loadLeft = 0.0f;
    bool fills = true;
    bool removed = false;  // destroyed banner, compacted at the end of Tick
    AdScript script;
  };
  struct Show {
    bool active = false;
    bool displayed = false;
    bool closeRequested = false;
    bool clickPending = false;
    bool failDisplay = false;
    float elapsed = 0.0f;
    float closeAt = -1.0f;  // scripted early close, seconds into the play time
    AdInfo info;
  };
  struct PendingFailure {
    AdFormat format;
    std::string adUnit;
    AdErrorInfo error;
    bool load = false;  // a load failure, else a display failure
  };
  struct Banner {
    float refreshLeft = 0.0f;
    float expandedLeft = 0.0f;
    bool impressionPending = false;
    bool clickPending = false;
    bool removed = false;
  };

  void Load(const std::string& adUnit, AdFormat format);
  void ShowFullScreen(const std::string& adUnit, const std::string& placement, AdFormat format);
  Unit* FindUnit(const std::string& adUnit);
  const Unit* FindUnit(const std::string& adUnit) const;
  int BannerIndex(const std::string& adUnit) const;
  AdInfo InfoFor(const std::string& adUnit, AdFormat format, const std::string& placement) const;
  void DecideFill(Unit& unit);
  double NextUniform();

  bool TickSdk(float dt);  // true in the Tick that finishes initialisation
  void TickLoads(float dt);
  void TickShow(float dt);
  void TickBanners(float dt);
  void RaiseLoaded(AdFormat format, const std::string& adUnit);
  void RaiseLoadFailed(AdFormat format, const std::string& adUnit, const AdErrorInfo& error);
  void RaiseDisplayFailed(AdFormat format, const std::string& adUnit, const AdErrorInfo& error,
                          const AdInfo& info);
  void FinishShow(bool completed);
  void Impression(const AdInfo& info);
  void Compact();

  AdStandInConfig config_;
  SdkState sdk_ = SdkState::None;
  bool sdkCallbackPending_ = false;
  float sdkLeft_ = 0.0f;
  std::uint64_t rng_;
  std::vector<Unit> units_;
  std::map<std::string, std::deque<AdScript>> scripts_;
  Show show_;
  AdPlaceholder placeholder_;
  std::vector<PendingFailure> failures_;
  std::vector<PendingFailure> failuresDispatch_;
  std::vector<BannerView> bannerViews_;
  std::vector<Banner> bannerState_;  // parallel to bannerViews_
  int impressions_ = 0;
  bool ticking_ = false;
  bool logImpressions_ = false;
  std::optional<AdScript> every_;
};

}  // namespace swarm
