#pragma once

namespace swarm {

class TestManager;
class Transform;

// Builds the designers' tuning panel into the scene: a hidden full-screen page "TestPanel"
// under the canvas with one row per TestUIEvent type (name, control, value label), the stored
// monster-size slider, the empty test-skill list and a close button, and the "TestManager"
// object that manages it. The home screen's test button shows it.
class TuningPanel {
 public:
  // Slider ranges of the rows (the controls clamp to them).
  struct Range {
    float min;
    float max;
  };
  static Range SliderRange(int type);
  static constexpr float kMonsterSizeMin = 50.0f;
  static constexpr float kMonsterSizeMax = 300.0f;

  // Builds both objects under `canvas` in one construction batch, so every row is set up
  // before the manager hides the page. Returns the manager (also TestManager::instance).
  static TestManager* Build(Transform* canvas);

  TuningPanel() = delete;
};

}  // namespace swarm
