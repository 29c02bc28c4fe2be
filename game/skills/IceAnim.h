#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class Transform;

// Pops the objects of `gos` in one after another whenever its object is enabled: all start at
// scale 0, and each grows to scale 1 over kGrowSeconds, the next kGapSeconds after the one
// before it.
class IceAnim : public Component {
 public:
  std::vector<Transform*> gos;

  static constexpr float kGrowSeconds = 0.1f;
  static constexpr float kGapSeconds = 0.05f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  bool growing_ = false;
};

}  // namespace swarm
