#pragma once

#include "game/battle_ui/LifeBar.h"

namespace swarm {

class Image;
class Text;

// The bar over an elite (or any monster that is not a boss): the life fill and a level badge.
// Pooled by the bar manager.
class EnemyBar : public LifeBar {
 public:
  using LifeBar::Init;
  using LifeBar::UpdateBar;

  // Set with the scene.
  Image* image = nullptr;
  Text* text_Level = nullptr;

  // Shown, full, the level on the badge.
  void Init(int level) override;
  // The fill is f, or 0 for f <= 0.
  void UpdateBar(float f) override;
  void Delete() override;
};

}  // namespace swarm
