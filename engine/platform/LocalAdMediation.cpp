/*
 * Simulates an ad service inside the process, with timed loads, full-screen ads and banners. Calls
 * change state or queue failures; the callbacks are raised from Tick, which advances
 * initialisation, queued failures, loads, the current show and banners, in that order. A unit goes
 * from Idle through Loading to Ready, and a full-screen one on to Showing and back to Idle. Loads
 * wait while initialisation runs, but fail if it was never started or has failed. Banners live in
 * two parallel lists that share an index, and their loads run through the same units as the other
 * formats.
 */
#include "engine/platform/LocalAdMediation.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"

namespace swarm {
namespace {
// Zero passes, so a stage may take no time; negative, infinite and NaN values give the fallback.
float NonNegative(float v, float fallback) {
  return std::isfinite(v) && v >= 0.0f ? v : fallback;
}

// Brings the configuration into usable ranges before anything reads it: a fillRate of 1.7 becomes
// 1 and -0.2 becomes 0, while NaN takes the default. A bad duration takes its own default, so a
// loadSeconds of -3 becomes 1.
AdStandInConfig Sanitized(AdStandInConfig c) {
  const AdStandInConfig d;
  c.fillRate = std::isnan(c.fillRate) ? d.fillRate
                                      : (c.fillRate < 0 ? 0 : (c.fillRate > 1 ? 1 : c.fillRate));
  c.initSeconds = NonNegative(c.initSeconds, d.initSeconds);
  c.loadSeconds = NonNegative(c.loadSeconds, d.loadSeconds);
  c.rewardedSeconds = NonNegative(c.rewardedSeconds, d.rewardedSeconds);
  c.interstitialSeconds = NonNegative(c.interstitialSeconds, d.interstitialSeconds);
  c.bannerRefreshSeconds = NonNegative(c.bannerRefreshSeconds, d.bannerRefreshSeconds);
  c.bannerExpandedSeconds = NonNegative(c.bannerExpandedSeconds, d.bannerExpandedSeconds);
  if (!std::isfinite(c.revenuePerImpression) || c.revenuePerImpression < 0)
    c.revenuePerImpression = 0;
  return c;
}

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}
}  // namespace

// rng_ is seeded from config_, so config_ must be declared before it in the class; members are
// initialised in declaration order.
LocalAdMediation::LocalAdMediation(AdStandInConfig config, bool logImpressions)
    : config_(Sanitized(std::move(config))), rng_(config_.seed), logImpressions_(logImpressions) {}

// Calls while initialising or ready do nothing, but a call after a failure starts again. The
// outcome is settled here in sdkCallbackPending_, and TickSdk reads it when the wait ends.
void LocalAdMediation::InitializeSdk(const std::string& sdkKey) {
  if (sdk_ == SdkState::Ready || sdk_ == SdkState::Initializing) return;
  sdk_ = SdkState::Initializing;
  sdkLeft_ = config_.initSeconds;
  // An empty key cannot identify the app: initialisation runs its course and then fails.
  sdkCallbackPending_ = !sdkKey.empty();
}

double LocalAdMediation::NextUniform() {
  // SplitMix64: tiny, and identical on every standard library (unlike std distributions).
  std::uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 53 bits fit a double exactly, and scaling by 2^-53 gives a value in [0, 1). A fillRate
  // of 1 therefore always fills and 0 never does.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// Settles a load's outcome as it starts; TickLoads reports it after the wait. The unit's own
// queued script comes first, then the script for every load, then chance. Scripted loads draw no
// random number, so they do not advance the random sequence.
void LocalAdMediation::DecideFill(Unit& unit) {
  auto it = scripts_.find(unit.id);
  if (it != scripts_.end() && !it->second.empty()) {
    unit.script = it->second.front();
    it->second.pop_front();
    unit.fills = unit.script.outcome != AdOutcome::NeverLoads;
    return;
  }
  if (every_) {
    unit.script = *every_;
    unit.fills = unit.script.outcome != AdOutcome::NeverLoads;
    return;
  }
  unit.script = AdScript{};
  unit.fills = NextUniform() < config_.fillRate;
}

// Each load of the unit takes one script from the front, and banner refreshes use them up too.
void LocalAdMediation::Script(const std::string& adUnit, AdScript script) {
  scripts_[adUnit].push_back(script);
}

// An unknown mode returns false and leaves out untouched. The "skip" mode closes after 5 seconds;
// for an interstitial that plays only 5 seconds, ShowFullScreen changes this to 2.5.
bool LocalAdMediation::ModeScript(const std::string& mode, AdScript& out) {
  if (mode == "watch")
    out = AdScript{AdOutcome::Completes};
  else if (mode == "skip")
    out = AdScript{AdOutcome::ClosedEarly, 5.0f};
  else if (mode == "fail")
    out = AdScript{AdOutcome::FailsToDisplay};
  else if (mode == "none")
    out = AdScript{AdOutcome::NeverLoads};
  else
    return false;
  return true;
}

std::size_t LocalAdMediation::scriptedLeft(const std::string& adUnit) const {
  auto it = scripts_.find(adUnit);
  return it == scripts_.end() ? 0 : it->second.size();
}

// Removed units are passed over, so an id destroyed during a Tick can be used again before Compact
// drops the old entry. The pointer lasts only until units_ grows or is compacted.
LocalAdMediation::Unit* LocalAdMediation::FindUnit(const std::string& adUnit) {
  for (auto& u : units_)
    if (!u.removed && u.id == adUnit) return &u;
  return nullptr;
}
const LocalAdMediation::Unit* LocalAdMediation::FindUnit(const std::string& adUnit) const {
  for (const auto& u : units_)
    if (!u.removed && u.id == adUnit) return &u;
  return nullptr;
}

int LocalAdMediation::BannerIndex(const std::string& adUnit) const {
  for (std::size_t i = 0; i < bannerViews_.size(); ++i)
    if (!bannerState_[i].removed && bannerViews_[i].adUnitIdentifier == adUnit)
      return static_cast<int>(i);
  return -1;
}

AdInfo LocalAdMediation::InfoFor(const std::string& adUnit, AdFormat format,
                                 const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnit;
  info.format = format;
  info.networkName = config_.networkName;
  info.placement = placement;
  info.revenue = config_.revenuePerImpression;
  return info;
}

// A unit that is already loading, ready or showing ignores the call and raises nothing. An id
// keeps the format of its first load; asking for another format queues a failure for the next
// Tick.
void LocalAdMediation::Load(const std::string& adUnit, AdFormat format) {
  Unit* unit = FindUnit(adUnit);
  if (adUnit.empty() || (unit && unit->format != format)) {
    failures_.push_back(
        {format,
         adUnit,
         {AdErrorCode::InvalidAdUnit,
          std::string("ad unit \"") + adUnit + "\" cannot load a " + FormatName(format) + " ad"},
         true});
    return;
  }
  if (!unit) {
    units_.push_back(Unit{});
    unit = &units_.back();
    unit->id = adUnit;
    unit->format = format;
  }
  if (unit->state != UnitState::Idle) return;
  unit->state = UnitState::Loading;
  unit->loadLeft = config_.loadSeconds;
  DecideFill(*unit);
}

bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnit) const {
  const Unit* u = FindUnit(adUnit);
  return u && u->format == AdFormat::Rewarded && u->state == UnitState::Ready;
}

bool LocalAdMediation::IsInterstitialReady(const std::string& adUnit) const {
  const Unit* u = FindUnit(adUnit);
  return u && u->format == AdFormat::Interstitial && u->state == UnitState::Ready;
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
  ShowFullScreen(adUnit, placement, AdFormat::Rewarded);
}

void LocalAdMediation::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
  ShowFullScreen(adUnit, placement, AdFormat::Interstitial);
}

// Prepares the show, which TickShow then displays; refusals wait in failures_. The show in
// progress is checked first, so a second request gives AlreadyShowing even if its unit is ready.
void LocalAdMediation::ShowFullScreen(const std::string& adUnit, const std::string& placement,
                                      AdFormat format) {
  Unit* unit = FindUnit(adUnit);
  if (show_.active) {
    failures_.push_back(
        {format, adUnit, {AdErrorCode::AlreadyShowing, "another ad is showing"}, false});
    return;
  }
  if (!unit || unit->format != format || unit->state != UnitState::Ready) {
    failures_.push_back({format, adUnit, {AdErrorCode::NotReady, "no ad is loaded"}, false});
    return;
  }
  const float duration =
      format == AdFormat::Rewarded ? config_.rewardedSeconds : config_.interstitialSeconds;
  unit->state = UnitState::Showing;
  show_ = Show{};
  show_.active = true;
  show_.failDisplay = unit->script.outcome == AdOutcome::FailsToDisplay;
  if (unit->script.outcome == AdOutcome::ClosedEarly) {
    const float at = NonNegative(unit->script.closeAfterSeconds, 0.0f);
    // A close time at or past the end moves to the middle, so the ad still ends early: 20 seconds
    // in a 15-second ad becomes 7.5.
    show_.closeAt = at < duration ? at : duration * 0.5f;
  }
  show_.info = InfoFor(adUnit, format, placement);
  placeholder_ = AdPlaceholder{};
  if (!show_.failDisplay) {
    placeholder_.active = true;
    placeholder_.format = format;
    placeholder_.adUnitIdentifier = adUnit;
    placeholder_.placement = placement;
    placeholder_.duration = duration;
    placeholder_.secondsLeft = duration;
  }
}

void LocalAdMediation::Close() {
  if (show_.active) show_.closeRequested = true;
}

// A click before the ad has been displayed is dropped, whereas a close requested that early is
// kept until the Tick after the display.
void LocalAdMediation::Click() {
  if (show_.active && show_.displayed) show_.clickPending = true;
}

// For a banner that already exists only the position changes, and no new load starts. An empty id
// gets no entry but still goes to Load, which queues the InvalidAdUnit failure.
void LocalAdMediation::CreateBanner(const std::string& adUnit, BannerPosition position) {
  const int index = BannerIndex(adUnit);
  if (index >= 0) {
    bannerViews_[index].position = position;
    return;
  }
  if (!adUnit.empty()) {
    BannerView view;
    view.adUnitIdentifier = adUnit;
    view.position = position;
    bannerViews_.push_back(view);
    bannerState_.push_back(Banner{});
  }
  Load(adUnit, AdFormat::Banner);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnit, const Color& color) {
  const int index = BannerIndex(adUnit);
  if (index >= 0) bannerViews_[index].backgroundColor = color;
}

// Showing a visible banner again does nothing, so repeated calls neither count extra impressions
// nor restart the refresh wait. If no creative is loaded yet, RaiseLoaded marks the impression
// later.
void LocalAdMediation::ShowBanner(const std::string& adUnit) {
  const int index = BannerIndex(adUnit);
  if (index < 0) {
    Debug::LogWarning("AdMediation: ShowBanner before CreateBanner; nothing to show");
    return;
  }
  BannerView& view = bannerViews_[index];
  if (view.visible) return;
  view.visible = true;
  bannerState_[index].refreshLeft = config_.bannerRefreshSeconds;
  if (view.loaded) bannerState_[index].impressionPending = true;
}

void LocalAdMediation::HideBanner(const std::string& adUnit) {
  const int index = BannerIndex(adUnit);
  if (index < 0) return;
  bannerViews_[index].visible = false;
  bannerViews_[index].expanded = false;
  // A banner shown and hidden between two Ticks thus counts no impression.
  bannerState_[index].impressionPending = false;
}

void LocalAdMediation::DestroyBanner(const std::string& adUnit) {
  const int index = BannerIndex(adUnit);
  if (index < 0) return;
  // Callbacks may destroy a banner while Tick walks the lists: mark now, compact after.
  bannerState_[index].removed = true;
  bannerViews_[index].visible = false;
  bannerViews_[index].loaded = false;
  // Marking the unit drops a load in progress without a callback and frees the id for a new
  // banner.
  if (Unit* unit = FindUnit(adUnit)) unit->removed = true;
  if (!ticking_) Compact();
}

void LocalAdMediation::ClickBanner(const std::string& adUnit) {
  const int index = BannerIndex(adUnit);
  if (index >= 0 && bannerViews_[index].visible && bannerViews_[index].loaded)
    bannerState_[index].clickPending = true;
}

// Drops removed entries and keeps the rest in order. Both banner lists must move in step: with A,
// a removed B, and C, the third pair moves to index 1 and both lists shrink to 2. It shifts
// indices, so it must not run during the walks in Tick.
void LocalAdMediation::Compact() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < bannerViews_.size(); ++r) {
    if (bannerState_[r].removed) continue;
    if (w != r) {
      bannerViews_[w] = std::move(bannerViews_[r]);
      bannerState_[w] = bannerState_[r];
    }
    ++w;
  }
  bannerViews_.resize(w);
  bannerState_.resize(w);
  w = 0;
  for (std::size_t r = 0; r < units_.size(); ++r) {
    if (units_[r].removed) continue;
    if (w != r) units_[w] = std::move(units_[r]);
    ++w;
  }
  units_.resize(w);
}

void LocalAdMediation::Tick(float realSeconds) {
  // A NaN, infinite or negative step counts as zero time, yet queued failures and pending events
  // are still delivered.
  const float dt = std::isfinite(realSeconds) && realSeconds > 0.0f ? realSeconds : 0.0f;
  ticking_ = true;
  // Loads waiting for initialisation start their wait once it is done, not in the same Tick.
  const bool justInitialized = TickSdk(dt);
  // Failures of calls made since the last Tick, in call order.
  failuresDispatch_.clear();
  // Swapping first lets handlers queue new failures without changing the list being walked; those
  // wait for the next Tick.
  failuresDispatch_.swap(failures_);
  for (const auto& f : failuresDispatch_) {
    if (f.load)
      RaiseLoadFailed(f.format, f.adUnit, f.error);
    else
      RaiseDisplayFailed(f.format, f.adUnit, f.error, InfoFor(f.adUnit, f.format, ""));
  }
  // Loads are served before the show, so an ad shown from its loaded callback is displayed in this
  // same Tick.
  TickLoads(justInitialized ? 0.0f : dt);
  TickShow(dt);
  TickBanners(dt);
  ticking_ = false;
  Compact();
}

bool LocalAdMediation::TickSdk(float dt) {
  if (sdk_ != SdkState::Initializing) return false;
  sdkLeft_ -= dt;
  if (sdkLeft_ > 0.0f) return false;
  sdk_ = sdkCallbackPending_ ? SdkState::Ready : SdkState::Failed;
  SdkConfiguration configuration;
  configuration.isSuccessfullyInitialized = sdk_ == SdkState::Ready;
  if (!configuration.isSuccessfullyInitialized)
    Debug::LogWarning("AdMediation: initialisation failed (no SDK key)");
  OnSdkInitialized.Invoke(configuration);
  return true;
}

void LocalAdMediation::TickLoads(float dt) {
  // By index: a callback may load another unit, which appends to the list.
  for (std::size_t i = 0; i < units_.size(); ++i) {
    Unit& unit = units_[i];
    if (unit.removed || unit.state != UnitState::Loading) continue;
    if (sdk_ == SdkState::Initializing) continue;  // served once initialised
    // Copies, because a callback may grow units_ and leave the unit reference dangling.
    const std::string id = unit.id;
    const AdFormat format = unit.format;
    if (sdk_ != SdkState::Ready) {
      // The state changes before the callback, so the handler can call Load again for the same
      // unit at once.
      unit.state = UnitState::Idle;
      RaiseLoadFailed(format, id, {AdErrorCode::NotInitialized, "the SDK is not initialised"});
      continue;
    }
    unit.loadLeft -= dt;
    if (unit.loadLeft > 0.0f) continue;
    if (unit.fills) {
      unit.state = UnitState::Ready;
      RaiseLoaded(format, id);
    } else {
      unit.state = UnitState::Idle;
      RaiseLoadFailed(format, id, {AdErrorCode::NoFill, "no fill"});
    }
  }
}

void LocalAdMediation::RaiseLoaded(AdFormat format, const std::string& adUnit) {
  const AdInfo info = InfoFor(adUnit, format, "");
  switch (format) {
    case AdFormat::Rewarded:
      OnRewardedAdLoaded.Invoke(adUnit, info);
      break;
    case AdFormat::Interstitial:
      OnInterstitialLoaded.Invoke(adUnit, info);
      break;
    case AdFormat::Banner: {
      const int index = BannerIndex(adUnit);
      if (index >= 0) {
        bannerViews_[index].loaded = true;
        bannerState_[index].refreshLeft = config_.bannerRefreshSeconds;
        // A visible banner counts an impression for each creative that loads, refreshes included;
        // a hidden one waits for ShowBanner.
        if (bannerViews_[index].visible) bannerState_[index].impressionPending = true;
      }
      OnBannerLoaded.Invoke(adUnit, info);
      break;
    }
  }
}

void LocalAdMediation::RaiseLoadFailed(AdFormat format, const std::string& adUnit,
                                       const AdErrorInfo& error) {
  switch (format) {
    case AdFormat::Rewarded:
      OnRewardedAdLoadFailed.Invoke(adUnit, error);
      break;
    case AdFormat::Interstitial:
      OnInterstitialLoadFailed.Invoke(adUnit, error);
      break;
    case AdFormat::Banner: {
      // Banners retry on their own after a refresh interval.
      const int index = BannerIndex(adUnit);
      if (index >= 0) bannerState_[index].refreshLeft = config_.bannerRefreshSeconds;
      OnBannerLoadFailed.Invoke(adUnit, error);
      break;
    }
  }
}

void LocalAdMediation::RaiseDisplayFailed(AdFormat format, const std::string& adUnit,
                                          const AdErrorInfo& error, const AdInfo& info) {
  if (format == AdFormat::Rewarded)
    OnRewardedAdDisplayFailed.Invoke(adUnit, error, info);
  else if (format == AdFormat::Interstitial)
    OnInterstitialDisplayFailed.Invoke(adUnit, error, info);
}

// The first Tick of a show displays the ad or fails it; later ones handle a click, then a close
// request, then playing time.
void LocalAdMediation::TickShow(float dt) {
  if (!show_.active) return;
  if (!show_.displayed) {
    const AdInfo info = show_.info;
    if (show_.failDisplay) {
      if (Unit* unit = FindUnit(info.adUnitIdentifier)) unit->state = UnitState::Idle;
      // The show is cleared before the callback so that the handler may start another one; info is
      // a copy and outlives the reset.
      show_ = Show{};
      placeholder_ = AdPlaceholder{};
      RaiseDisplayFailed(info.format, info.adUnitIdentifier,
                         {AdErrorCode::DisplayFailed, "the ad could not be shown"}, info);
      return;
    }
    show_.displayed = true;
    Impression(info);
    if (info.format == AdFormat::Rewarded) {
      OnRewardedAdDisplayed.Invoke(info.adUnitIdentifier, info);
      OnRewardedAdRevenuePaid.Invoke(info.adUnitIdentifier, info);
    } else {
      OnInterstitialDisplayed.Invoke(info.adUnitIdentifier, info);
      OnInterstitialRevenuePaid.Invoke(info.adUnitIdentifier, info);
    }
    return;  // play time starts with the next Tick
  }
  if (show_.clickPending) {
    show_.clickPending = false;
    const AdInfo info = show_.info;
    if (info.format == AdFormat::Rewarded)
      OnRewardedAdClicked.Invoke(info.adUnitIdentifier, info);
    else
      OnInterstitialClicked.Invoke(info.adUnitIdentifier, info);
  }
  // Tested after the click, so a close requested by the click handler takes effect in this Tick.
  if (show_.closeRequested) {
    FinishShow(false);
    return;
  }
  show_.elapsed += dt;
  const float left = placeholder_.duration - show_.elapsed;
  placeholder_.secondsLeft = left > 0.0f ? left : 0.0f;
  // The early close is tested first, so one long step past both times still gives no reward: with
  // closeAt 5 and a 15-second ad, a step of 20 seconds ends as closed early.
  if (show_.closeAt >= 0.0f && show_.elapsed >= show_.closeAt)
    FinishShow(false);
  else if (show_.elapsed >= placeholder_.duration)
    FinishShow(true);
}

// The unit returns to Idle and show_ is reset before the callbacks, so a handler may load this
// unit again or show another that is ready. A completed rewarded ad raises its reward before
// hidden; other endings raise only hidden.
void LocalAdMediation::FinishShow(bool completed) {
  const AdInfo info = show_.info;
  if (Unit* unit = FindUnit(info.adUnitIdentifier)) unit->state = UnitState::Idle;
  show_ = Show{};
  placeholder_ = AdPlaceholder{};
  if (info.format == AdFormat::Rewarded) {
    if (completed) {
      const AdReward reward{config_.rewardLabel, config_.rewardAmount};
      OnRewardedAdReceivedReward.Invoke(info.adUnitIdentifier, reward, info);
    }
    OnRewardedAdHidden.Invoke(info.adUnitIdentifier, info);
  } else {
    OnInterstitialHidden.Invoke(info.adUnitIdentifier, info);
  }
}

void LocalAdMediation::Impression(const AdInfo& info) {
  // Counted even when logging is off.
  ++impressions_;
  if (!logImpressions_) return;
  Platform::eventLog().Append("AdMediation", "Impression",
                              {{"format", FormatName(info.format)},
                               {"adUnit", info.adUnitIdentifier},
                               {"network", info.networkName},
                               {"revenue", info.revenue}});
}

// Each banner handles its click or collapse, then its impression, then its refresh. Banners added
// by handlers are reached in the same walk, since the size is read at every step.
void LocalAdMediation::TickBanners(float dt) {
  // By index, re-reading after each callback: handlers may destroy and re-create banners.
  for (std::size_t i = 0; i < bannerViews_.size(); ++i) {
    if (bannerState_[i].removed) continue;
    const std::string id = bannerViews_[i].adUnitIdentifier;
    const AdInfo info = InfoFor(id, AdFormat::Banner, "");
    if (bannerState_[i].clickPending) {
      bannerState_[i].clickPending = false;
      bannerViews_[i].expanded = true;
      bannerState_[i].expandedLeft = config_.bannerExpandedSeconds;
      OnBannerClicked.Invoke(id, info);
      if (bannerState_[i].removed) continue;
      OnBannerExpanded.Invoke(id, info);
      if (bannerState_[i].removed) continue;
    } else if (bannerViews_[i].expanded) {
      bannerState_[i].expandedLeft -= dt;
      if (bannerState_[i].expandedLeft <= 0.0f) {
        bannerViews_[i].expanded = false;
        OnBannerCollapsed.Invoke(id, info);
        if (bannerState_[i].removed) continue;
      }
    }
    if (bannerState_[i].impressionPending && bannerViews_[i].visible && bannerViews_[i].loaded) {
      bannerState_[i].impressionPending = false;
      Impression(info);
      OnBannerRevenuePaid.Invoke(id, info);
      if (bannerState_[i].removed) continue;
    }
    // Looked up after the callbacks, because handlers may have grown units_ and moved its entries.
    Unit* unit = FindUnit(id);
    if (!unit || unit->state == UnitState::Loading) continue;
    // Visible banners refresh; failed ones retry whether visible or not.
    const bool failed = unit->state == UnitState::Idle;
    if (!bannerViews_[i].visible && !failed) continue;
    bannerState_[i].refreshLeft -= dt;
    if (bannerState_[i].refreshLeft > 0.0f) continue;
    bannerState_[i].refreshLeft = config_.bannerRefreshSeconds;
    // The view stays marked as loaded during a refresh, so the banner remains clickable.
    // RaiseLoaded restarts the refresh wait, so with the defaults new creatives come about 31
    // seconds apart: 30 of waiting and 1 of loading.
    unit->state = UnitState::Loading;
    unit->loadLeft = config_.loadSeconds;
    DecideFill(*unit);
  }
}

}  // namespace swarm
