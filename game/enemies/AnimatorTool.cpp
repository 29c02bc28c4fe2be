/*
 * Shows a pose by giving the mesh one entry of `materials`, laid out as look * 5 + type. SetLevel
 * fills that list once and stores the look's first index in `range`; the mesh itself changes only
 * at the next PlayAnim or Back, which go through Show.
 */
#include "game/enemies/AnimatorTool.h"

#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"

namespace swarm {
namespace {
constexpr int kTypes = 5;       // materials per look, one per AnimType
constexpr int kMadeLooks = 40;  // below this many materials the looks have not been made yet
}  // namespace

void AnimatorTool::OnEnable() {
  PlayAnim(AnimType::idle);
}

void AnimatorTool::OnDisable() {
  CancelInvoke("Back");
}

void AnimatorTool::SetLevel(int value) {
  level = value - 1;
  if (static_cast<int>(materials.size()) < kMadeLooks) {
    for (auto& m : materials)
      if (m) m->mainTextureOffset({0.0f, 0.0f});
    const std::size_t base = materials.size() < kTypes ? materials.size() : kTypes;
    for (std::size_t look = 1; look < offset.size(); ++look)
      for (std::size_t k = 0; k < base; ++k) {
        // A gap in the template is copied as a gap, so later entries keep their index.
        if (!materials[k]) {
          materials.push_back(nullptr);
          continue;
        }
        auto copy = std::make_shared<Material>(*materials[k]);
        copy->mainTextureOffset(offset[look]);
        materials.push_back(std::move(copy));
      }
  }
  // Value 3 gives level 2 and range 10; value 10 gives 45 % 45 = 0 once all 45 materials are made.
  const int n = static_cast<int>(materials.size());
  // Level 0 or below would give a negative remainder.
  range = n == 0 ? 0 : ((level * kTypes) % n + n) % n;
}

void AnimatorTool::PlayAnim(AnimType type) {
  Show(static_cast<int>(type) + range);
  if (type == AnimType::takeDamage) Invoke("Back", HitTimer, [this] { Back(); });
}

void AnimatorTool::Back() {
  Show(range);
}

void AnimatorTool::Show(int index) {
  if (!mesh || index < 0 || index >= static_cast<int>(materials.size())) return;
  if (materials[static_cast<std::size_t>(index)])
    mesh->sharedMaterial(materials[static_cast<std::size_t>(index)]);
}

}  // namespace swarm
