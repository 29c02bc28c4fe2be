#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The random box. Shown and hidden through UIManager (UIPanelType::RandomBoxPanel).
class RandomBoxPanel : public BasePanel {};

}  // namespace swarm
