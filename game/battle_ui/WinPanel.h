#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/frame/BasePanel.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class Button;
class CoinUIDrop;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// The settlement at the end of a run, for a victory (the run controller's isWin) and for a
// defeat without a revive alike (UIPanelType::WinPanel). It pays the coins gathered in the run
// once: plainly (button_Nothanks), or three times over after a rewarded video (button_Video);
// then the coins fly to the counter, and 2.5 s later the panel closes and the game goes home,
// with an interstitial after a plain payout only.
//
// A victory that reached a new furthest level may show one of the two unlock notices, each once
// for good (Unlock1 after the first level, Unlock2 after the second).
//
// A payout pays once per settlement: the buttons go with the first payout, and a video
// completion that comes after the plain payout (or after a second completion) pays nothing.
class WinPanel : public BasePanel {
 public:
  // Set with the scene.
  Text* text_Title = nullptr;
  Text* text_Coin_Mu = nullptr;   // the tripled amount
  Text* text_Coin_Def = nullptr;  // the plain amount
  Text* text_CoinBar = nullptr;   // the stored coins
  Button* button_Video = nullptr;
  Button* button_Nothanks = nullptr;
  CoinUIDrop* coinAnim = nullptr;
  Handle<GameObject> unlockLv_0;
  Handle<GameObject> unlockLv_1;
  Image* unlockIcon = nullptr;
  Text* unlockText = nullptr;
  Text* addText = nullptr;
  Handle<GameObject> boxPanel;
  Transform* pointer = nullptr;  // the multiplier dial's needle
  RectTransform* coins = nullptr;
  RectTransform* center = nullptr;
  // The victory banner over the title, shown for a victory only.
  Handle<GameObject> ribbon;

  bool iswin = false;
  int minCoin = 0;
  int maxCoin = 0;
  int curry_Multiple = 3;
  bool showVideo = false;
  // This settlement has paid.
  bool paid = false;

  static constexpr float kCloseDelay = 2.5f;
  static constexpr float kCountSeconds = 1.0f;
  static constexpr int kFlyingCoins = 10;

  // Wires the buttons; follows the stored coins (the counter counts to each new value).
  void Awake() override;
  void OnDestroy() override;
  // The result of the run that just ended: title, amounts, unlock notice, buttons.
  void OnEnter() override;

  // Video button: asks for a rewarded video (DOUBLE_COIN on a victory, DOUBLE_COINLost on a
  // defeat); the button waits until the video ends or fails.
  void OnVideoClicked();
  // The plain payout.
  void OnNoClicked();
  // The rewarded-video outcomes (the ad wrapper's purposes); each acts only on its own
  // purposes, and the completion only while the panel is shown.
  void OnVideoComplete(int purpose);
  void OnVideoDisplayed(int purpose);
  void OnVideoFailed(int purpose);

  // The title of a victory on level `levelIndex` with the stored furthest level `gameLevel`:
  // the level's name, of the level before when the two are equal.
  static int TitleLevel(int levelIndex, int gameLevel);

 private:
  void Payout(bool video);
  void Close();
  void ShowUnlock();
  void OnCoinChanged(int value);
  Routine CountCoins(int from, int to);
  bool IsOwnPurpose(int purpose) const;
  // The video of this settlement: DOUBLE_COIN after a victory, DOUBLE_COINLost after a defeat.
  VideoAdEnum Purpose() const;

  Coroutine count_;
  int shownCoins_ = 0;
  bool subscribed_ = false;
};

}  // namespace swarm
