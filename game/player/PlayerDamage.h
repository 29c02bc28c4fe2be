#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace swarm {

class Image;

// The red screen flash when the hero is hit: a full-screen image that jumps to `hurt` and fades
// back to `def` over one second, drawn above its siblings. The image takes no touches.
class PlayerDamage : public Component {
 public:
  static PlayerDamage* instance;

  // Set with the scene.
  Image* image = nullptr;
  Color def = Color::clear();
  Color hurt = Color(1.0f, 0.0f, 0.0f, 0.4f);

  void Awake() override;
  void OnDestroy() override;
  ~PlayerDamage() override;

  void Hurt();
};

}  // namespace swarm
