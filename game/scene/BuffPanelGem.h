#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The gem-priced buff choice; nothing pushes it. Shown and hidden through UIManager
// (UIPanelType::BuffPanelGem).
class BuffPanelGem : public BasePanel {};

}  // namespace swarm
