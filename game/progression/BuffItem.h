#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class BuffUIAnim;
class Button;
class Image;
class Text;

// One buff button of the battle screen's row. A press while its buff does not run opens the
// buff explanation panel (passing on the free state of a button that starts free); a completed
// rewarded video of the button's own purpose, whichever panel asked for it, starts the buff:
// 180 s for double attack, double coins and the magnet, 0.5 for life, 10 for knock-back. The
// buff then runs until the button is cleaned (run end; for the magnet also the magnet going
// off): `timer` is what was bought, nothing counts it down.
class BuffItem : public Component {
 public:
  // Set with the scene.
  int mtype = 0;  // VideoAdEnum: BUFF_Attack, BUFF_Coin, BUFF_Magnet, BUFF_Life or BUFF_HitBack
  Button* button_video = nullptr;
  Image* icon = nullptr;  // the video marker
  std::vector<std::string> sprites;
  BuffUIAnim* UIAnim = nullptr;
  bool isFree = false;
  // Shows the bought seconds while the buff runs; may be unset.
  Text* timeText = nullptr;

  float timer = 0.0f;
  int doubleBuff = 1;

  void Awake() override;
  void OnDestroy() override;
  ~BuffItem() override;
  void Update() override;

  void OnPress();
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int) {}
  void RewardVideoFailedDisplayed(int) {}
  void RewardVideoDiaplayed(int) {}

  // Starts (or lengthens) the buff by `t`.
  void AddBuffTimer(float t);
  // Interactable again, buff off, marker shown.
  void Clean();
  bool running() const { return doubleBuff > 1; }

 private:
  void ReportPress();
  void ShowTimer();
  bool subscribed_ = false;
};

}  // namespace swarm
