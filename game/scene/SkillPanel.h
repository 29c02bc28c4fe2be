#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The skill page; it has only the base panel behaviour. Shown and hidden through UIManager
// (UIPanelType::SkillPanel).
class SkillPanel : public BasePanel {};

}  // namespace swarm
