#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The buff-showcase tutorial step. Shown and hidden through UIManager (UIPanelType::ShowBuffGuide).
class ShowBuffGuide : public BasePanel {};

}  // namespace swarm
