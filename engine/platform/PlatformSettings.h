#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdStandInConfig.h"
#include "engine/platform/BoxedValue.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SettingsError.h"

namespace swarm {

// The deployment settings of the platform services, read from assets/config/platform.json:
// the mediation SDK key and ad unit identifiers, the attribution event tokens, and how the local
// stand-ins behave. None of these values live in code.
//
// Loading validates everything and throws SettingsError naming the setting and the file:
// - SdkKey: 86 characters, each a letter, digit, "-" or "_";
// - RewardID, InterstitialID, BannerID: 16 hexadecimal digits each, all different;
// - IdsString: exactly 126 tokens joined by "," (no spaces), each six lowercase letters or
//   digits, no token twice;
// - optional sections "ad_stand_in", "review", "social", "native_analytics_methods",
//   "quality_levels" with their types and ranges.
// Keys beginning with "_" are comments; any other unknown key is an error (it is usually a typo).
class PlatformSettings {
 public:
  static constexpr int kTokenCount = 126;
  static constexpr std::size_t kSdkKeyLength = 86;
  static constexpr std::size_t kAdUnitLength = 16;

  std::string sourcePath;  // the file these came from
  std::string appVersion = "0.0.0";
  std::string SdkKey;
  std::string RewardID;
  std::string InterstitialID;
  std::string BannerID;
  std::string IdsString;
  std::vector<std::string> tokens;  // IdsString split, token i for attribution event i
  AdStandInConfig adStandIn;
  float reviewRequestSeconds = 0.5f;
  float reviewAutoDismissSeconds = 0.0f;  // 0: the prompt waits for the user
  float socialInitSeconds = 0.2f;
  std::map<std::string, std::vector<BoxedValue::Type>> nativeAnalyticsMethods;
  std::vector<QualityLevel> qualityLevels;  // empty: the built-in levels

  // Finds the file (SearchPaths) and loads it.
  static PlatformSettings Load();
  static PlatformSettings LoadFile(const std::string& path);
  // `source` names the text in messages.
  static PlatformSettings Parse(const std::string& jsonText, const std::string& source);

  // Where Load looks, in order. $SWARM_CONFIG (the file itself) or else
  // $SWARM_ASSETS/config/platform.json, when set, is the only candidate; otherwise
  // assets/config/platform.json next to the executable, one and two folders up from it, then
  // under the working folder.
  static std::vector<std::string> SearchPaths();

  // The validators Parse uses, for callers that take these values from elsewhere.
  static std::vector<std::string> SplitTokens(const std::string& idsString,
                                              const std::string& source);
  static void CheckSdkKey(const std::string& key, const std::string& source);
  static void CheckAdUnit(const std::string& setting, const std::string& id,
                          const std::string& source);

  // For logs: all but the last four characters hidden ("****c0de").
  static std::string Mask(const std::string& secret);
};

}  // namespace swarm
