#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The short waiting page before an interstitial (UIPanelType::AdPanle): it closes itself at once
// when no interstitial is ready (in the next frame: the panel stack takes a page only after its
// entry), and otherwise at the first interstitial callback while it is shown. It only ever
// closes itself, never a page above it. `todo` stays set for the first `waitTimer` seconds of
// real time after it opened.
class AdPanle : public BasePanel {
 public:
  int back = 0;
  float t = 0.0f;
  bool todo = false;
  bool showad = false;
  float waitTimer = 3.0f;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;

 private:
  void InterstitialCallback();
  void Close();
  bool subscribed_ = false;
  bool closeNow_ = false;
};

}  // namespace swarm
