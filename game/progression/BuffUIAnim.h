#pragma once

#include "engine/core/Component.h"
#include "game/frame/GameStatus.h"

namespace swarm {

class BuffItem;

// Shows, hides and wiggles one buff button. A new run shows it and wiggles it every 2 s from
// 5 s in; after a revive the magnet and double-coin buttons come back only while their buff is
// off; the run's end stops the wiggle, cleans the button and hides it. Everything it shows
// waits for the tuning switch ShowUI.
class BuffUIAnim : public Component {
 public:
  BuffItem* item = nullptr;

  static constexpr float kFirstWiggle = 5.0f;
  static constexpr float kWigglePeriod = 2.0f;
  static constexpr float kSwing = 8.0f;
  static constexpr float kSwingSeconds = 0.15f;
  static constexpr float kBackSeconds = 0.05f;

  void Start() override;
  void OnDestroy() override;
  ~BuffUIAnim() override;
  void Update() override;

  void OnStatusChanged(GameStatus previous, GameStatus now);
  void HideUI(bool show);
  // One wiggle: -8°, +8°, -8°, +8° in 0.15 s each, then back to 0° in 0.05 s.
  void Wiggle();
  void StopWiggle();
  // The wiggle's angle `t` seconds in.
  static float WiggleAngle(float t);

 private:
  // Magnet and double-coin buttons show only while their flag is off; others always.
  bool FlagAllows() const;
  void Unsubscribe();

  float wiggleT_ = -1.0f;
  bool subscribed_ = false;
};

}  // namespace swarm
