/*
 * Drives rewarded videos, interstitials and a banner through the mediation service. InitAd must
 * run first: it subscribes to the service, starts the SDK and requests the first ads;
 * ShowRewardVideo, ShowBanner and HideBanner do nothing before it. Load and display callbacks
 * carry an ad unit id, and their handlers drop ids that are not their own, then change state,
 * raise events or ask for a new load. The rewarded handlers share shownPurpose_, dateTime and
 * isGetReward, which a show resets. Revenue from all three formats goes into one stored total.
 */
#include "game/services/AdManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/NumberText.h"
#include "engine/math/Color.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/TimeSpan.h"
#include "game/persist/SetInfo.h"
#include "game/services/AdJustEventEnum.h"
#include "game/services/AdjustManager.h"
#include "game/services/FireBaseManager.h"
#include "game/services/UploadTool.h"

namespace swarm {

AdManager* AdManager::_instance = nullptr;

namespace {

constexpr float kLoadRetrySeconds = 8.0f;
constexpr double kEarnedSeconds = 30.0;
constexpr double kFirstInterstitialSeconds = 30.0;
constexpr double kAfterRewardedSeconds = 120.0;

DateTime Now() {
  return DateTime::Now();
}

}  // namespace

void AdManager::Awake() {
  // A duplicate destroys its whole object and returns before touching _instance; OnDestroy
  // compares against _instance for the same reason, so the duplicate's end leaves the live manager
  // registered.
  if (_instance != nullptr && _instance != this) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  try {
    const PlatformSettings& settings = Platform::settings();
    // Only empty fields are filled, so an ID set on the component beforehand wins over the
    // platform settings.
    if (SdkKey.empty()) SdkKey = settings.SdkKey;
    if (RewardID.empty()) RewardID = settings.RewardID;
    if (InterstitialID.empty()) InterstitialID = settings.InterstitialID;
    if (BannerID.empty()) BannerID = settings.BannerID;
  } catch (const SettingsError& e) {
    // No ad units: every load fails and is retried; the game runs without ads.
    Debug::LogWarning(std::string("AdManager: no ad settings: ") + e.what());
  }
}

void AdManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void AdManager::InitAd() {
  if (isInit) return;
  adEnum = static_cast<int>(VideoAdEnum::RELOAD_SKILL);
  isGetReward = false;
  isInit = true;
  AdMediation& ads = Platform::ads();
  // Callbacks are attached before the SDK starts and the first load is requested, so no early
  // result is missed.
  Subscribe(ads);
  ads.InitializeSdk(SdkKey);
  LoadRewardedAd();
  nextInterstitialAdTime = Now().AddSeconds(kFirstInterstitialSeconds);
  // Owners of the ad removal still get rewarded videos, requested above; only the interstitial and
  // the banner are skipped.
  if (SetInfo::Shop_RemoveAD()) return;
  LoadInterstitial();
  ads.SetBannerBackgroundColor(BannerID, Color::black());
  CreateBanner();
}

void AdManager::Subscribe(AdMediation& ads) {
  if (subscribed_) return;
  subscribed_ = true;
  // The ad service outlives the scene: the callbacks go through a handle and find nothing once
  // this wrapper is gone.
  Handle<AdManager> self(this);
  // Wraps a handler so that it runs only while the manager exists. The trailing auto&&... accepts
  // and drops whatever else an event passes, so one wrapper fits callbacks with different extra
  // arguments. The handle is copied into each callback, so nothing refers to this function's
  // locals after it returns.
  auto with = [self](auto action) {
    return [self, action](const std::string& unit, auto&&...) {
      if (AdManager* m = self.get()) action(*m, unit);
    };
  };
  ads.OnSdkInitialized.Add([](const SdkConfiguration&) {});
  ads.OnRewardedAdLoadFailed.Add(
      with([](AdManager& m, const std::string& u) { m.RewardedLoadFailed(u); }));
  ads.OnRewardedAdDisplayFailed.Add(
      with([](AdManager& m, const std::string& u) { m.RewardedDisplayFailed(u); }));
  ads.OnRewardedAdReceivedReward.Add(
      with([](AdManager& m, const std::string& u) { m.RewardedReceivedReward(u); }));
  ads.OnRewardedAdDisplayed.Add(
      with([](AdManager& m, const std::string& u) { m.RewardedDisplayed(u); }));
  ads.OnRewardedAdHidden.Add(with([](AdManager& m, const std::string& u) { m.RewardedHidden(u); }));
  ads.OnRewardedAdLoaded.Add(with([](AdManager& m, const std::string& u) { m.RewardedLoaded(u); }));
  ads.OnRewardedAdClicked.Add([](const std::string&, const AdInfo&) {});
  // Revenue needs the AdInfo that the wrapper drops, and no unit check, because rewarded,
  // interstitial and banner income add to the same total.
  auto revenue = [self](const std::string&, const AdInfo& info) {
    if (AdManager* m = self.get()) m->RevenuePaid(info);
  };
  ads.OnRewardedAdRevenuePaid.Add(revenue);
  ads.OnInterstitialLoadFailed.Add(
      with([](AdManager& m, const std::string& u) { m.InterstitialCallback(u, "FailedEvent"); }));
  ads.OnInterstitialLoaded.Add(
      with([](AdManager& m, const std::string& u) { m.InterstitialCallback(u, "LoadedEvent"); }));
  ads.OnInterstitialDisplayFailed.Add(with([](AdManager& m, const std::string& u) {
    m.InterstitialCallback(u, "FailedToDisplayEvent");
  }));
  ads.OnInterstitialHidden.Add(with(
      [](AdManager& m, const std::string& u) { m.InterstitialCallback(u, "DismissedEvent"); }));
  ads.OnInterstitialDisplayed.Add(with(
      [](AdManager& m, const std::string& u) { m.InterstitialCallback(u, "DisplayedEvent"); }));
  ads.OnInterstitialRevenuePaid.Add(revenue);
  ads.OnBannerLoaded.Add([](const std::string&, const AdInfo&) {});
  ads.OnBannerLoadFailed.Add([](const std::string&, const AdErrorInfo&) {});
  ads.OnBannerCollapsed.Add(with([](AdManager& m, const std::string& u) { m.BannerCollapsed(u); }));
  ads.OnBannerRevenuePaid.Add(revenue);
}

// Rewarded videos.

void AdManager::ShowRewardVideo(int purpose) {
  if (!isInit) return;
  adEnum = purpose;
  MLog::Log("展示激励视频" + VideoAdName(purpose));
  const int count = SetInfo::AdCount() + 1;
  SetInfo::AdCount(count);
  // Equality sends each event on one request only, as the stored count passes 5, 10 and 20; the
  // count goes up per request, before readiness is checked.
  if (count == 5) AdjustManager::Send(AdJustEventEnum::_1_user_play_ads5_act);
  if (count == 10) AdjustManager::Send(AdJustEventEnum::_1_user_play_ads10_act);
  if (count == 20) AdjustManager::Send(AdJustEventEnum::_1_user_play_ads20_act);
  if (!IsRewardedAdReady()) {
    LoadRewardedAd();
    return;
  }
  nextInterstitialAdTime = Now().AddSeconds(kAfterRewardedSeconds);
  isGetReward = false;
  // A close is judged by this show's displayed callback only, never by an earlier video's.
  dateTime.reset();
  // adEnum changes even with a request that finds no ad; shownPurpose_ is set only here and
  // cleared when the video closes or fails to display, so callbacks report the purpose of the
  // video on screen.
  shownPurpose_ = purpose;
  Platform::ads().ShowRewardedAd(RewardID);
}

bool AdManager::IsRewardedAdReady() const {
  return Platform::ads().IsRewardedAdReady(RewardID);
}

void AdManager::LoadRewardedAd() {
  Platform::ads().LoadRewardedAd(RewardID);
}

void AdManager::RewardedLoaded(const std::string& unit) {
  if (unit == RewardID) RewardedLoadedEvent.Invoke();
}

void AdManager::RewardedLoadFailed(const std::string& unit) {
  if (unit != RewardID) return;
  // The retry is the same call, so a further failure comes back here and waits another 8 s. The
  // event is raised as well, so listeners can check again whether an ad is ready.
  Invoke("LoadRewardedAd", kLoadRetrySeconds, [this] { LoadRewardedAd(); });
  RewardedLoadedEvent.Invoke();
}

void AdManager::RewardedDisplayed(const std::string& unit) {
  if (unit != RewardID) return;
  // -1 means no show is recorded; adEnum, the latest request, then stands in.
  const int purpose = shownPurpose_ >= 0 ? shownPurpose_ : adEnum;
  dateTime = Now();
  RewardVideoDiaplayed.Invoke(purpose);
  UploadTool::UploadNivoADEvent(static_cast<VideoAdEnum>(purpose), NivoEventType::广告模块_开始播放,
                                "0," + VideoAdName(purpose));
}

void AdManager::RewardedDisplayFailed(const std::string& unit) {
  if (unit != RewardID) return;
  const int purpose = shownPurpose_ >= 0 ? shownPurpose_ : adEnum;
  shownPurpose_ = -1;
  RewardVideoFailedDisplayed.Invoke(purpose);
  LoadRewardedAd();
}

void AdManager::RewardedReceivedReward(const std::string& unit) {
  if (unit != RewardID) return;
  RewardedLoadedEvent.Invoke();
  isGetReward = true;
}

void AdManager::RewardedHidden(const std::string& unit) {
  if (unit != RewardID) return;
  const int purpose = shownPurpose_ >= 0 ? shownPurpose_ : adEnum;
  // Cleared before the events go out, so a subscriber that starts another video from its handler
  // keeps the purpose that show records.
  shownPurpose_ = -1;
  const bool displayed = dateTime.has_value();
  const double watched = displayed ? (Now() - *dateTime).TotalSeconds() : 0.0;
  bool earned = isGetReward;
  // The reward callback alone is enough. Without it, 35 s on screen counts as earned and 12 s
  // fails; with no displayed callback, watched is 0 and the close fails too.
  if (!earned && (!displayed || watched < kEarnedSeconds)) {
    RewardVideoFail.Invoke(purpose);
    ReportEnd(purpose, false);
    LoadRewardedAd();
    return;
  }
  RewardVideoComplete.Invoke(purpose);
  SetInfo::RewardedAdTotalSize(SetInfo::RewardedAdTotalSize() + 1);
  isGetReward = false;
  UploadTool::UploadNivoEvent(NivoEventType::广告模块_广告总数, "");
  ReportEnd(purpose, true);
  LoadRewardedAd();
}

void AdManager::ReportEnd(int purpose, bool earned) {
  const int seconds = dateTime ? (Now() - *dateTime).Seconds() : 0;
  UploadTool::UploadNivoADEvent(
      static_cast<VideoAdEnum>(purpose), NivoEventType::广告模块_停止播放,
      "0," + std::to_string(seconds) + "," + VideoAdName(purpose) + (earned ? ",true" : ",false"));
}

// Interstitials.

void AdManager::ShowInterstitial(float waitTime) {
  if (SetInfo::Shop_RemoveAD()) return;
  isIntersitialDisplay = true;
  if (waitTime != 0.0f)
    Invoke("ShowInterstitialCall", 1.0f, [this] { ShowInterstitialCall(); });
  else
    ShowInterstitialCall();
}

void AdManager::ShowInterstitialCall() {
  AdjustManager::Send(AdJustEventEnum::_2_settlement_screen_video_click);
  SetInfo::IntersAdTotalSize(SetInfo::IntersAdTotalSize() + 1);
  UploadTool::UploadNivoADEvent(VideoAdEnum::插屏, NivoEventType::广告模块_开始播放, "0,返回主页");
  UploadTool::UploadNivoEvent(NivoEventType::广告模块_广告总数, "");
  const DateTime now = Now();
  // The bound itself is allowed, as in InterstitialIsReady: at exactly nextInterstitialAdTime an
  // ad may show.
  if (now < nextInterstitialAdTime) {
    isIntersitialDisplay = false;
    return;
  }
  AdMediation& ads = Platform::ads();
  if (ads.IsInterstitialReady(InterstitialID)) {
    // The cooldown starts at the show, and the DismissedEvent branch restarts it from the close:
    // with adCd at 60, an ad shown at 0 s and closed at 20 s allows the next from 80 s.
    nextInterstitialAdTime = now.AddSeconds(adCd);
    ads.ShowInterstitial(InterstitialID);
    AdjustManager::Send(AdJustEventEnum::_2_play_settlement_screen_video_click);
  } else {
    isIntersitialDisplay = false;
    LoadInterstitial();
  }
}

bool AdManager::InterstitialIsReady() const {
  if (SetInfo::Shop_RemoveAD()) return false;
  return Now() >= nextInterstitialAdTime && Platform::ads().IsInterstitialReady(InterstitialID);
}

void AdManager::LoadInterstitial() {
  Platform::ads().LoadInterstitial(InterstitialID);
}

void AdManager::InterstitialCallback(const std::string& unit, const char* name) {
  if (unit != InterstitialID) return;
  // Listeners are told before this object's own state changes, so a handler for DismissedEvent
  // still sees isIntersitialDisplay and the cooldown as they were.
  OnInterstitialLoaded.Invoke(name);
  // Copied into a string so that == below compares the text and not two pointers.
  const std::string callback = name;
  if (callback == "DisplayedEvent") {
    isIntersitialDisplay = true;
  } else if (callback == "FailedEvent") {
    Invoke("LoadInterstitial", kLoadRetrySeconds, [this] { LoadInterstitial(); });
  } else if (callback == "FailedToDisplayEvent") {
    LoadInterstitial();
  } else if (callback == "DismissedEvent") {
    isIntersitialDisplay = false;
    nextInterstitialAdTime = Now().AddSeconds(adCd);
    LoadInterstitial();
  }
}

// The banner.

void AdManager::CreateBanner() {
  Platform::ads().CreateBanner(BannerID, BannerPosition::BottomCenter);
}

void AdManager::LoadBanner() {
  CreateBanner();
}

void AdManager::ShowBanner() {
  if (!isInit) return;
  if (SetInfo::Shop_RemoveAD() || SetInfo::Shop_VIP())
    Platform::ads().HideBanner(BannerID);
  else
    Platform::ads().ShowBanner(BannerID);
}

void AdManager::HideBanner() {
  if (isInit) Platform::ads().HideBanner(BannerID);
}

void AdManager::DestroyBanner() {
  if (isInit) Platform::ads().DestroyBanner(BannerID);
}

void AdManager::BannerCollapsed(const std::string& unit) {
  if (unit != BannerID) return;
  Platform::ads().DestroyBanner(BannerID);
  CreateBanner();
}

// Revenue.

double AdManager::StoredRevenue() {
  const std::string text = PlayerPrefs::GetString(kRevenueKey, "0");
  double value = 0.0;
  if (!NumberText::ParseDouble(text, value) || !std::isfinite(value) || value < 0.0) {
    Debug::LogWarning("AdManager: stored revenue \"" + text +
                      "\" is not a number; counted as 0 and rewritten at the next report");
    return 0.0;
  }
  return value;
}

void AdManager::RevenuePaid(const AdInfo& info) {
  // Infinite, NaN, zero and negative amounts count as 0, so one bad report cannot spoil or lower
  // the total.
  const double impression = std::isfinite(info.revenue) && info.revenue > 0.0 ? info.revenue : 0.0;
  double r = StoredRevenue() + impression;
  // A stored 0.04 plus 0.03 is saved as 0.07; a further 0.05 makes 0.12, which passes the default
  // Revenue_Tag of about 0.1, so the whole 0.12 is handed over and 0 is stored.
  if (r >= Revenue_Tag) {
    FireBaseManager::Instance()->Revenue_Tag(r);
    r = 0.0;
  }
  PlayerPrefs::SetString(kRevenueKey, NumberText::RoundTrip(r));
}

}  // namespace swarm
