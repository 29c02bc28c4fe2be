#pragma once

#include <cstdint>
#include <string>

namespace swarm {

// Behaviour of the local ad mediation (LocalAdMediation). All durations are real seconds.
struct AdStandInConfig {
  double fillRate = 1.0;               // chance in [0, 1] that a load finds an ad
  float initSeconds = 0.2f;            // SDK initialisation
  float loadSeconds = 1.0f;            // each load, from request (or initialisation) to result
  float rewardedSeconds = 15.0f;       // how long a rewarded ad plays
  float interstitialSeconds = 5.0f;    // how long an interstitial plays
  float bannerRefreshSeconds = 30.0f;  // a visible banner loads a new creative this often
  float bannerExpandedSeconds = 2.0f;  // a tapped banner stays expanded this long
  double revenuePerImpression = 0.01;
  std::uint64_t seed = 1;  // fill decisions; the same seed and calls give the same fills
  std::string networkName = "Local";
  std::string rewardLabel = "reward";
  int rewardAmount = 1;
};

}  // namespace swarm
