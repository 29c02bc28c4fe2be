#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The revive offer after the hero falls. Shown and hidden through UIManager
// (UIPanelType::RevivePanel).
class RevivePanel : public BasePanel {};

}  // namespace swarm
