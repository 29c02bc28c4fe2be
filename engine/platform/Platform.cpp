/*
 * Keeps the platform services in one process-wide struct of shared pointers and hands out
 * references to them. A reader that finds its slot empty builds the local implementation there,
 * and building one may pull in others: native analytics needs the device id, which needs device
 * info, which needs the application's data folder. Settings are consulted only at that moment, so
 * Configure has to come before first use. Tick drives the three services that work over time, and
 * Reset empties everything.
 */
#include "engine/platform/Platform.h"

#include <filesystem>
#include <optional>

#include "engine/platform/EnvironmentLocale.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/LocalApplication.h"
#include "engine/platform/LocalDeviceInfo.h"
#include "engine/platform/LocalReviewService.h"
#include "engine/platform/LoggedAttribution.h"
#include "engine/platform/LoggedNativeAnalytics.h"
#include "engine/platform/LoggedSocialEvents.h"
#include "engine/platform/LoggedVibration.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/QualitySettings.h"

namespace swarm {
namespace {
// An empty slot means not created yet, or handed back to the local default.
struct Services {
  std::optional<PlatformSettings> settings;
  std::shared_ptr<DeviceInfo> deviceInfo;
  std::shared_ptr<QualitySettings> quality;
  std::shared_ptr<Locale> locale;
  std::shared_ptr<EventLog> eventLog;
  std::shared_ptr<Vibration> vibration;
  std::shared_ptr<NativeAnalytics> nativeAnalytics;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<SocialEvents> social;
  std::shared_ptr<AdMediation> ads;
  std::shared_ptr<ReviewService> review;
  std::shared_ptr<Application> application;
};

// Built on the first call, so another file's static initialiser can use the registry whatever the
// initialisation order.
Services& S() {
  static Services services;
  return services;
}

// What the local services are built from: the configured settings, or the built-in defaults
// (never a file read, so creating a service on first use cannot fail mid-frame).
const PlatformSettings& Configured() {
  static const PlatformSettings defaults;
  const auto& s = S().settings;
  return s ? *s : defaults;
}

// The data folder of the installed application (local or not).
std::string DataFolder() {
  return Platform::application().persistentDataPath();
}
}  // namespace

void Platform::Configure(const PlatformSettings& settings) {
  S().settings = settings;
}

const PlatformSettings& Platform::settings() {
  auto& s = S().settings;
  // The loaded settings are stored, so services created later are built from them too. If Load
  // throws, the slot stays empty and the next call tries again.
  if (!s) s = PlatformSettings::Load();
  return *s;
}

DeviceInfo& Platform::deviceInfo() {
  auto& p = S().deviceInfo;
  if (!p) p = std::make_shared<LocalDeviceInfo>(DataFolder());
  return *p;
}
// Replacing a service drops the registry's share in the old one, so a reference from an earlier
// reader call stays valid only if something else owns the object.
void Platform::deviceInfo(std::shared_ptr<DeviceInfo> s) {
  S().deviceInfo = std::move(s);
}

QualitySettings& Platform::qualitySettings() {
  auto& p = S().quality;
  if (!p) p = std::make_shared<QualitySettings>(Configured().qualityLevels);
  return *p;
}
void Platform::qualitySettings(std::shared_ptr<QualitySettings> s) {
  S().quality = std::move(s);
}

Locale& Platform::locale() {
  auto& p = S().locale;
  if (!p) p = std::make_shared<EnvironmentLocale>();
  return *p;
}
void Platform::locale(std::shared_ptr<Locale> s) {
  S().locale = std::move(s);
}

EventLog& Platform::eventLog() {
  auto& p = S().eventLog;
  // Asking for the data folder creates the application if needed, so a custom application has to
  // be installed before the log is first used to decide where the file goes.
  if (!p)
    p = EventLog::OpenFile((std::filesystem::path(DataFolder()) / EventLog::kFileName).string());
  return *p;
}
void Platform::eventLog(std::shared_ptr<EventLog> log) {
  S().eventLog = std::move(log);
}

Vibration& Platform::vibration() {
  auto& p = S().vibration;
  if (!p) p = std::make_shared<LoggedVibration>();
  return *p;
}
void Platform::vibration(std::shared_ptr<Vibration> s) {
  S().vibration = std::move(s);
}

NativeAnalytics& Platform::nativeAnalytics() {
  auto& p = S().nativeAnalytics;
  // The device id is read once, here; device info installed later does not change the id passed to
  // this object.
  if (!p)
    p = std::make_shared<LoggedNativeAnalytics>(deviceInfo().deviceUniqueIdentifier(),
                                                Configured().nativeAnalyticsMethods);
  return *p;
}
void Platform::nativeAnalytics(std::shared_ptr<NativeAnalytics> s) {
  S().nativeAnalytics = std::move(s);
}

Attribution& Platform::attribution() {
  auto& p = S().attribution;
  if (!p)
    p = std::make_shared<LoggedAttribution>(
        LoggedAttribution::AdidFor(deviceInfo().deviceUniqueIdentifier()));
  return *p;
}
void Platform::attribution(std::shared_ptr<Attribution> s) {
  S().attribution = std::move(s);
}

SocialEvents& Platform::socialEvents() {
  auto& p = S().social;
  if (!p) p = std::make_shared<LoggedSocialEvents>(nullptr, Configured().socialInitSeconds);
  return *p;
}
void Platform::socialEvents(std::shared_ptr<SocialEvents> s) {
  S().social = std::move(s);
}

AdMediation& Platform::ads() {
  auto& p = S().ads;
  if (!p) p = std::make_shared<LocalAdMediation>(Configured().adStandIn, true);
  return *p;
}
void Platform::ads(std::shared_ptr<AdMediation> s) {
  S().ads = std::move(s);
}

ReviewService& Platform::review() {
  auto& p = S().review;
  if (!p)
    p = std::make_shared<LocalReviewService>(Configured().reviewRequestSeconds,
                                             Configured().reviewAutoDismissSeconds);
  return *p;
}
void Platform::review(std::shared_ptr<ReviewService> s) {
  S().review = std::move(s);
}

Application& Platform::application() {
  auto& p = S().application;
  if (!p) p = std::make_shared<LocalApplication>(Configured().appVersion);
  return *p;
}
void Platform::application(std::shared_ptr<Application> s) {
  S().application = std::move(s);
}

void Platform::Tick(float realSeconds) {
  // Hold a reference: a callback may install a replacement service mid-Tick.
  if (auto ads = S().ads) ads->Tick(realSeconds);
  // The slot is read when its turn comes, so a review service that an ads callback creates or
  // installs is already ticked in this same call.
  if (auto review = S().review) review->Tick(realSeconds);
  if (auto social = S().social) social->Tick(realSeconds);
}

// The old services are destroyed here unless shared elsewhere, so references obtained earlier must
// not be used afterwards.
void Platform::Reset() {
  S() = Services{};
}

}  // namespace swarm
