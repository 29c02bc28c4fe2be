#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/enemies/AnimType.h"

namespace swarm {

class Material;
class Renderer;

// Animates a texture-animated model by swapping its material: one material per AnimType for
// each look, the looks told apart by the texture offset into a shared atlas.
//
// The template gives the five materials of the first look (in AnimType order); the first
// SetLevel adds the eight other looks as copies of those five with the offsets 1..8, so a copy
// holds 45 materials and `range` picks the first material of the current look.
class AnimatorTool : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;
  Renderer* mesh = nullptr;
  float HitTimer = 0.2f;
  std::vector<Vector2> offset{{0.0f, 0.0f},     {0.25f, 0.375f},  {0.5f, 0.125f},
                              {0.625f, 0.25f},  {0.75f, 0.5f},    {0.875f, 0.875f},
                              {0.875f, 0.125f}, {0.375f, 0.625f}, {0.375f, 0.75f}};
  int level = 0;
  int range = 0;

  // Plays idle.
  void OnEnable() override;
  // A pending return from the hit look must not reach the copy's next use.
  void OnDisable() override;

  // Selects look `level` (1..9; 10 wraps to the first), making the look copies the first time.
  void SetLevel(int level);
  // Shows the material of `type` in the current look; takeDamage returns to idle after HitTimer.
  void PlayAnim(AnimType type);
  // Shows the current look's idle material.
  void Back();

 private:
  void Show(int index);
};

}  // namespace swarm
