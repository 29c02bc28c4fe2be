#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The battle screen. Shown and hidden through UIManager (UIPanelType::GamePanel).
class GamePanel : public BasePanel {};

}  // namespace swarm
