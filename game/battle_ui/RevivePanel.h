#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class Image;
class Text;

// The revive offer at the first death of a run (UIPanelType::RevivePanel): an 8 s countdown on
// real time (the time scale does not touch it) during which a rewarded video or 30 gems bring
// the hero back. When it runs out the run ends: with coins gathered, the settlement follows at
// once (in defeat); without, the home button waits.
//
// The countdown stands still while a panel lies over it (the shop, opened when the gems are too
// few, which also starts the countdown again from 8) and while a revive video plays. A video's
// completion revives only while this panel is shown, so a video cannot bring the hero back into
// a run that has already ended.
class RevivePanel : public BasePanel {
 public:
  // Set with the scene.
  Image* slider = nullptr;  // its fill is the time left
  Text* text_timer = nullptr;
  Text* text_Coin = nullptr;
  Text* text_Gem = nullptr;
  Button* button_Video = nullptr;
  Button* button_Home = nullptr;
  Button* button_Gem = nullptr;   // revive for gems
  Button* button_Shop = nullptr;  // more gems

  float timer = 8.0f;  // seconds left
  float t = 0.0f;      // seconds gone
  bool run = false;    // false while another panel covers this one
  // A revive video was asked for and has not ended yet.
  bool videoPending = false;

  static constexpr float kSeconds = 8.0f;
  static constexpr int kGemPrice = 30;

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;

  void OnVideoClicked();
  // The rewarded-video outcomes; only REVIVAL ones count.
  void OnVideoComplete(int purpose);
  void OnVideoFailed(int purpose);
  // With coins gathered: the settlement (in defeat). Without: an interstitial and home.
  void OnHomeClicked();
  // With 30 gems or more they are spent and the hero revives; with fewer the shop opens over the
  // panel and the countdown starts again from 8 once it closes.
  void GemRelife();
  void OpenShop();

 private:
  void Revive();
  void OnGemChanged();
  static int RunCoins();
  Routine Countdown();

  Coroutine countdown_;
  bool subscribed_ = false;
};

}  // namespace swarm
