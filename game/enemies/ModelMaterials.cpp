#include "game/enemies/ModelMaterials.h"

#include "engine/anim/Material.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "game/enemies/AnimatorEvent.h"

namespace swarm {

void ModelMaterials::Start() {
  if (!GetComponent<AnimatorEvent>()) gameObject()->AddComponent<AnimatorEvent>();
  if (!defMat)
    if (Renderer* first = FirstRenderer()) defMat = first->sharedMaterial();
}

void ModelMaterials::SetLevel(int /*level*/) {
  if (defMat) Put(defMat);
}

void ModelMaterials::Ice(bool show) {
  if (!ice) return;
  Put(show ? ice : defMat);
}

void ModelMaterials::Poison(bool show) {
  if (!poison) return;
  Put(show ? poison : defMat);
}

void ModelMaterials::Flash() {
  if (!hit || flashing_) return;
  if (!current_) current_ = defMat;
  flashing_ = true;
  Show(hit);
  Invoke("EndFlash", flashTime, [this] {
    flashing_ = false;
    Show(current_);
  });
}

void ModelMaterials::Put(const std::shared_ptr<Material>& material) {
  // defMat may still be unset before the first frame; an empty slot would draw nothing.
  if (!material) return;
  current_ = material;
  // A frozen or poisoned look says more than the flash: it ends the flash at once.
  flashing_ = false;
  Show(material);
}

void ModelMaterials::Show(const std::shared_ptr<Material>& material) {
  if (!material) return;
  if (!mesh.empty()) {
    for (MeshRenderer* r : mesh)
      if (r) r->sharedMaterial(material);
    return;
  }
  for (SkinnedMeshRenderer* r : bossMesh)
    if (r) r->sharedMaterial(material);
}

Renderer* ModelMaterials::FirstRenderer() const {
  // The first entry may itself be null; Start then leaves defMat unset, and Put ignores requests
  // for the everyday look.
  if (!mesh.empty()) return mesh.front();
  return bossMesh.empty() ? nullptr : bossMesh.front();
}

}  // namespace swarm
