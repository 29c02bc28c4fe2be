#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;

// Swaps the materials of a monster model for its frozen and poisoned looks.
//
// The renderers are `mesh` when it holds any, otherwise `bossMesh` (the skinned models of the
// bosses). Materials are put on them shared (no per-copy material), so a thousand frozen
// monsters share one ice material.
class ModelMaterials : public Component {
 public:
  std::vector<MeshRenderer*> mesh;
  std::vector<SkinnedMeshRenderer*> bossMesh;
  // The everyday look; taken from the first renderer before the first frame when not set.
  std::shared_ptr<Material> defMat;
  std::shared_ptr<Material> ice;
  std::shared_ptr<Material> poison;
  // The bright look a damaged monster takes for flashTime seconds; nothing when not set.
  std::shared_ptr<Material> hit;
  float flashTime = 0.1f;
  // Kept with the template; not used while playing.
  std::vector<std::shared_ptr<Material>> materials;
  int monlevel = -1;

  // Adds an AnimatorEvent to the object when it has none and takes defMat from the first
  // renderer when it is not set.
  void Start() override;

  // Puts defMat on every renderer (the level does not change the look). Nothing without defMat.
  void SetLevel(int level);
  // The ice look, or defMat when `show` is false; nothing when `ice` is not set.
  void Ice(bool show);
  // The poison look, or defMat when `show` is false; nothing when `poison` is not set.
  void Poison(bool show);
  // Flashes the hit look, then returns to whichever look (everyday, ice, poison) was on.
  void Flash();

 private:
  void Put(const std::shared_ptr<Material>& material);
  void Show(const std::shared_ptr<Material>& material);
  std::shared_ptr<Material> current_;
  bool flashing_ = false;
  Renderer* FirstRenderer() const;
};

}  // namespace swarm
