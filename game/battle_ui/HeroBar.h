#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/battle_ui/LifeBar.h"

namespace swarm {

class GameObject;
class Image;
class Text;

// The hero's bar: life as pips (`points` shown up to the current life, `backs` up to the
// maximum) or, with `isHero`, as one continuous fill `newBar` with the optional `text`
// "current/max"; and the run's experience as the fill of `extBar`, which follows the run
// controller's OnExpChanged while the bar is shown.
//
// Fills are worked out in floating point and clamped to 0..1; a maximum of 0 reads as empty.
// The text shows a life below 0 as 0.
class HeroBar : public LifeBar {
 public:
  using LifeBar::Init;
  using LifeBar::UpdateBar;

  // Set with the scene.
  std::vector<Handle<GameObject>> points;
  std::vector<Handle<GameObject>> backs;
  Image* newBar = nullptr;
  Text* text = nullptr;
  bool isHero = true;
  Image* extBar = nullptr;

  // Subscribes the experience fill (when there is one).
  void Awake() override;
  void OnDestroy() override;
  ~HeroBar() override;

  // Full (or `count` pips), experience empty, shown.
  void Init(int count) override;
  void UpdateBar(int curry, int max) override;
  // Hidden through the bar manager (not pooled).
  void Delete() override;

  // `part` of `whole` as a fill: 0 for a whole of 0 or less, clamped to 0..1.
  static float Fraction(int part, int whole);

 private:
  void OnExpChanged(int experience);
  void Unsubscribe();

  bool subscribed_ = false;
};

}  // namespace swarm
