#pragma once

#include "game/battle_ui/LifeBar.h"

namespace swarm {

class Image;
class Text;

// The one boss bar, fixed at the top of the battle screen: the life fill and its percentage.
class BossBar : public LifeBar {
 public:
  using LifeBar::Init;
  using LifeBar::UpdateBar;

  // Set with the scene.
  Image* image = nullptr;
  Text* text = nullptr;

  // "100%", shown, full.
  void Init() override;
  // The percentage f × 100 without decimals (rounded) and "%", the fill f.
  void UpdateBar(float f) override;
  // Hidden (not pooled).
  void Delete() override;
};

}  // namespace swarm
