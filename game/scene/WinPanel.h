#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The run-end page, for victory and defeat alike. Shown and hidden through UIManager
// (UIPanelType::WinPanel).
class WinPanel : public BasePanel {};

}  // namespace swarm
