/*
 * Changes a monster's look by handing one shared material to all its renderers through Put. Looks
 * do not stack: the latest call decides, and ending either effect brings back defMat.
 */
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

void ModelMaterials::Put(const std::shared_ptr<Material>& material) {
  // defMat may still be unset before the first frame; an empty slot would draw nothing.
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
