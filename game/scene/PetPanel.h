#pragma once

#include "game/frame/BasePanel.h"

namespace swarm {

// The pet page; a page without fields of its own. Shown and hidden through UIManager
// (UIPanelType::PetPanel).
class PetPanel : public BasePanel {};

}  // namespace swarm
