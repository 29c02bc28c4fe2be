/*
 * Wires the page's two buttons once in Awake and rereads the price each time OnEnter runs. Both
 * taps play the click sound first; one then passes product 0 to ShopManager, the other pops a page
 * through UIManager.
 */
#include "game/home/RemoveADPanel.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/frame/UIManager.h"
#include "game/home/ShopManager.h"

namespace swarm {
namespace {

void Click() {
  if (SoundManager::_instance) SoundManager::_instance->ClickButton();
}

}  // namespace

void RemoveADPanel::Awake() {
  BasePanel::Awake();
  if (button_RemoveAd != nullptr)
    button_RemoveAd->onClick.Add(
        [] {
          Click();
          if (ShopManager* shop = ShopManager::instance) shop->Buy(0, nullptr);
        },
        this);
  if (button_Cancel != nullptr)
    button_Cancel->onClick.Add(
        [] {
          Click();
          UIManager::Instance().PopPanel();
        },
        this);
}

void RemoveADPanel::OnEnter() {
  BasePanel::OnEnter();
  const ShopManager* shop = ShopManager::instance;
  const std::string price = shop != nullptr ? shop->PriceText(0) : "";
  // An absent ShopManager and an empty entry both arrive here as an empty string, so one test
  // covers them.
  if (text_Price != nullptr) text_Price->text(price.empty() ? "Loading" : price);
}

}  // namespace swarm
