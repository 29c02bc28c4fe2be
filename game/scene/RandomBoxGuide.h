#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The random-box tutorial step. Shown and hidden through UIManager (UIPanelType::RandomBoxGuide).
class RandomBoxGuide : public BasePanel {};

}  // namespace swarm
