#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The level-up skill choice. Shown and hidden through UIManager (UIPanelType::NewLevelUpPanel).
class NewLevelUpPanel : public BasePanel {};

}  // namespace swarm
