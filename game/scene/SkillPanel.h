#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The skill page; it has only the base panel behaviour. Shown and hidden through UIManager
// (UIPanelType::SkillPanel).
class SkillPanel : public BasePanel {
 public:
  // A skill's live preview over the page closes itself on any key, the back key too; that key
  // then leaves the page open.
  bool OnBackKey() override;
};

}  // namespace swarm
