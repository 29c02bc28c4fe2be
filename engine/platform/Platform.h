#pragma once

#include <memory>

namespace swarm {

class AdMediation;
class Application;
class Attribution;
class DeviceInfo;
class EventLog;
class Locale;
class NativeAnalytics;
class PlatformSettings;
class QualitySettings;
class ReviewService;
class SocialEvents;
class Vibration;

// The registry of platform services. Each reader returns the installed service, creating the
// local implementation on first use; each writer installs a replacement (a fake in tests, a
// front end's own service) and a null pointer goes back to the local one on next use.
//
// Start-up (front end or sim), before the scene is built:
//   Platform::Configure(PlatformSettings::Load());   // throws SettingsError on a bad file
//   ... install any front-end services, e.g. Platform::ads(std::make_shared<MyAds>()) ...
// Every frame, after input and before the scene's updates:
//   Platform::Tick(realFrameSeconds);   // ads, review, social: all their callbacks fire here
// Tests and the harness:
//   Platform::Reset(); Platform::eventLog(EventLog::InMemory()); Platform::Configure(...);
//
// The local services are built from the settings given to Configure; a service first used before
// Configure gets the built-in defaults (no method table, default stand-in timing, version
// "0.0.0"), so first use never reads a file or throws. Configure first.
//   settings()        the configured PlatformSettings; without Configure it calls
//                     PlatformSettings::Load() once, which may throw SettingsError
//   deviceInfo()      LocalDeviceInfo (data folder for its fallback id)
//   qualitySettings() QualitySettings with the configured quality levels
//   locale()          EnvironmentLocale
//   eventLog()        EventLog::OpenFile(<data folder>/events.jsonl)
//   vibration(), nativeAnalytics(), attribution(), socialEvents()  the Logged* services writing
//                     to eventLog(); native analytics checks calls against the configured methods
//   ads()             LocalAdMediation with the configured ad_stand_in behaviour, recording its
//                     impressions in eventLog()
//   review()          LocalReviewService with the configured timing
//   application()     LocalApplication (version from the settings, data folder from the
//                     environment)
// Main thread only.
class Platform {
 public:
  // Keeps the settings and uses them for the local services created from now on (services that
  // already exist keep what they were made with).
  static void Configure(const PlatformSettings& settings);
  static const PlatformSettings& settings();

  static DeviceInfo& deviceInfo();
  static void deviceInfo(std::shared_ptr<DeviceInfo> service);
  static QualitySettings& qualitySettings();
  static void qualitySettings(std::shared_ptr<QualitySettings> service);
  static Locale& locale();
  static void locale(std::shared_ptr<Locale> service);
  static EventLog& eventLog();
  static void eventLog(std::shared_ptr<EventLog> log);
  static Vibration& vibration();
  static void vibration(std::shared_ptr<Vibration> service);
  static NativeAnalytics& nativeAnalytics();
  static void nativeAnalytics(std::shared_ptr<NativeAnalytics> service);
  static Attribution& attribution();
  static void attribution(std::shared_ptr<Attribution> service);
  static SocialEvents& socialEvents();
  static void socialEvents(std::shared_ptr<SocialEvents> service);
  static AdMediation& ads();
  static void ads(std::shared_ptr<AdMediation> service);
  static ReviewService& review();
  static void review(std::shared_ptr<ReviewService> service);
  static Application& application();
  static void application(std::shared_ptr<Application> service);

  // Advances the asynchronous services (ads, review, social events) that exist; services never
  // used are not created by it.
  static void Tick(float realSeconds);

  // Drops every service and the settings (tests).
  static void Reset();
};

}  // namespace swarm
