#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The buff showcase. Shown and hidden through UIManager (UIPanelType::ShowBuffPanel).
class ShowBuffPanel : public BasePanel {};

}  // namespace swarm
