#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The run-buff choice. Shown and hidden through UIManager (UIPanelType::BuffPanel).
class BuffPanel : public BasePanel {};

}  // namespace swarm
