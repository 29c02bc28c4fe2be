#pragma once

#include "game/frame/BasePanel.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class Button;
class Text;

// The claim page of the offline earnings (UIPanelType::OffLinePanel): shows the amount ("x"
// and the amount on entering, the bare amount from the next tick on) and pays it plainly,
// doubled after a rewarded video, or doubled for 30 gems (the shop opens instead when the
// player has fewer). A video that fails or is closed early pays nothing and leaves the page
// open for the plain claim.
class OffLinePanel : public BasePanel {
 public:
  static constexpr int kGemPrice = 30;

  Text* text_Num = nullptr;
  Button* button_Clim = nullptr;
  Button* button_Double = nullptr;
  Button* button_Gem = nullptr;
  // The purpose whose completed video pays the doubled claim (the one the page requests).
  int adEnum = static_cast<int>(VideoAdEnum::DOUBLE_OFFLINE);

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;

  void CliamCoin();
  void ShowVideo();
  void OnGemClicked();
  void AddCoin(int coin);
  void AddDoubleCoin(int coin);
  // While the page is up: the amount alone.
  void UpdateUI(int tim, int coin);

  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);

 private:
  bool subscribed_ = false;
};

}  // namespace swarm
