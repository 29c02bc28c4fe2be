#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The page shown around a rewarded video. Shown and hidden through UIManager
// (UIPanelType::AdPanle).
class AdPanle : public BasePanel {};

}  // namespace swarm
