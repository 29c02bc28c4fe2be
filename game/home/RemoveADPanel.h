#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class Text;

// The remove-ads offer (UIPanelType::RemoveADPanel): its price (ShopManager's PriceTexts[0],
// "Loading" until the store answers) and a buy button that asks the store, which never
// completes; cancel closes the page.
class RemoveADPanel : public BasePanel {
 public:
  Button* button_RemoveAd = nullptr;
  Button* button_Cancel = nullptr;
  Text* text_Price = nullptr;

  void Awake() override;
  void OnEnter() override;
};

}  // namespace swarm
