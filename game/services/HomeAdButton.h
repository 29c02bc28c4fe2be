#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class Text;

// The timed coin offer of the home screen: every `waitTimer` seconds of real time, once a
// rewarded video is loaded, it pops up a coin reward for watching one, visible for `showTimer`
// seconds with a countdown ring. Tapping it requests the video (HOME_COIN) and pauses the cycle
// until the video has been displayed or has failed; a completed video pays the offer.
class HomeAdButton : public Component {
 public:
  // Set with the scene.
  Button* button = nullptr;
  Handle<GameObject> panel;
  Image* image_bar = nullptr;
  Text* text_Coin = nullptr;
  float waitTimer = 30.0f;
  float showTimer = 5.0f;

  int coinCount = 0;
  float timer = 0.0f;
  bool startTimer = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnBtClicked();
  void AddCoin();
  // A fifth of the price of the next hero upgrade at the summed upgrade level, at least 200.
  static int GetCoinCount();

  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);

 private:
  Routine Offer();
  bool Mine(int purpose) const;
  Coroutine offer_;
  bool subscribed_ = false;
};

}  // namespace swarm
