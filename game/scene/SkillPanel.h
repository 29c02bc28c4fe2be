#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The skill page: the base panel behaviour, and a skill preview playing over it comes first for
// the back key. Shown and hidden through UIManager (UIPanelType::SkillPanel).
class SkillPanel : public BasePanel {
 public:
  // A skill's live preview over the page closes itself on any key, the back key too; that key
  // then leaves the page open.
  bool OnBackKey() override;
};

}  // namespace swarm
