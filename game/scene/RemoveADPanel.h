#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The remove-ads offer. Shown and hidden through UIManager (UIPanelType::RemoveADPanel).
class RemoveADPanel : public BasePanel {};

}  // namespace swarm
