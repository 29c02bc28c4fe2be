#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The equipment page; a page without fields of its own. Shown and hidden through UIManager
// (UIPanelType::EquPanel).
class EquPanel : public BasePanel {};

}  // namespace swarm
