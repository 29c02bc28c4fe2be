#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The defeat page; nothing pushes it (a defeat shows WinPanel). Shown and hidden through UIManager
// (UIPanelType::LostPanel).
class LostPanel : public BasePanel {};

}  // namespace swarm
