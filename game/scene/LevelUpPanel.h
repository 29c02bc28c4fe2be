#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The older level-up page; nothing in the game pushes it. Shown and hidden through UIManager
// (UIPanelType::LevelUpPanel).
class LevelUpPanel : public BasePanel {};

}  // namespace swarm
