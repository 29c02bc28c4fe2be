#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The pause page of a run. Shown and hidden through UIManager (UIPanelType::PausePanel).
class PausePanel : public BasePanel {};

}  // namespace swarm
