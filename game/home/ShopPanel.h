#pragma once

#include <vector>

#include "game/frame/BasePanel.h"

namespace swarm {

class AdButton;
class Button;
class Text;

// The shop (UIPanelType::ShopPanel): the gem packs with their prices ("Loading" until the store
// answers; buying does nothing, there is no store) and the free gems, 30 for a rewarded video,
// FreeGemCount times a day ("n/10"); at 0 the free-gem button takes no taps.
class ShopPanel : public BasePanel {
 public:
  static constexpr int kFreeGems = 30;
  static constexpr int kFreePerDay = 10;

  Button* button_close = nullptr;
  Button* button_close_2 = nullptr;
  std::vector<Button*> button_Shop;
  Button* button_gem = nullptr;
  // The AdButton on button_gem.
  AdButton* gemAd = nullptr;
  std::vector<Text*> text_Price;
  Text* freeLabel = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;

  void OnGemClicked();
  void BuyGem(int id);
  void ClosePage();

  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);

 private:
  void ShowFreeGems();
  bool subscribed_ = false;
};

}  // namespace swarm
