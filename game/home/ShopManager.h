#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace swarm {

class Button;
class Text;

// The in-app store's side of the game. There is no store on this platform: Buy never completes
// (its callback is never called, onAdRemoved is never raised) and the price texts stay as the
// scene sets them, empty meaning the store has not answered ("Loading" on the buttons).
//
// PriceTexts: entry 0 the remove-ads price, entry i + 1 that of the shop's purchase button i.
class ShopManager : public Component {
 public:
  static ShopManager* instance;

  Event<> onAdRemoved;
  std::vector<std::string> PriceTexts;
  std::vector<Button*> storeBts;
  Text* text = nullptr;
  bool successful = false;
  bool isRestored = false;

  void Awake() override;
  void OnDestroy() override;

  // Asks the store for product `index`; nothing happens.
  void Buy(int index, const std::function<void()>& callback);
  // The price text of entry `index`; empty when there is none.
  std::string PriceText(int index) const;
};

}  // namespace swarm
