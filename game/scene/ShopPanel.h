#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The shop. Shown and hidden through UIManager (UIPanelType::ShopPanel).
class ShopPanel : public BasePanel {};

}  // namespace swarm
