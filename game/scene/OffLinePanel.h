#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The offline-earnings page. Shown and hidden through UIManager (UIPanelType::OffLinePanel).
class OffLinePanel : public BasePanel {};

}  // namespace swarm
