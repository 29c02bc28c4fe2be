#pragma once

namespace swarm {

class AdManager;
class HomeAdButton;
class Transform;

// The ads-and-analytics piece of the scene: the ad wrapper, the attribution, social and analytics
// wrappers, the review prompt, and the home screen's coin offer.
class BuildServices {
 public:
  // The root object "AdManager". Created before the root "GameRoot": start-up's creation phase
  // calls InitAd of the instance this registers.
  static AdManager* BuildAdManager();
  // The root objects "AdjustManager", "FacebookManager", "UmengManager" and "RevivewTool", and
  // the review prompt "RevivewUI" (hidden) under `canvas`.
  static void Build(Transform* canvas);
  // The coin offer "HomeAdButton" on the home panel: its pop-up "panel" (hidden) holds the
  // button, the countdown ring "image_bar" and the amount "text_Coin".
  static HomeAdButton* AddHomeAdButton(Transform* homePanel);

  BuildServices() = delete;
};

}  // namespace swarm
