#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The skill-box page. Shown and hidden through UIManager (UIPanelType::DropSkillPanel).
class DropSkillPanel : public BasePanel {};

}  // namespace swarm
