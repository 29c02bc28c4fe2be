/*
 * Ties a renderer's time in the registry to its enabled state, and copies materials only when a
 * caller asks for one to change. OnEnable joins the scene's registry and OnDisable or destruction
 * leaves it. Each material slot has a flag at the same index saying whether this renderer made the
 * copy it holds, so the two vectors must change size together.
 */
#include "engine/anim/Renderer.h"

#include <utility>

#include "engine/anim/Camera.h"
#include "engine/anim/Material.h"
#include "engine/anim/RenderRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace swarm {

Renderer::~Renderer() {
  Unregister();
}

const std::vector<Renderer*>& Renderer::AllEnabled(Scene& scene) {
  // This is the registry's live list, so enabling or disabling a renderer while looping over it
  // changes what is being looped over.
  return scene.System<RenderRegistry>().renderers();
}

void Renderer::Unregister() {
  if (registry_) registry_->Remove(this, registeredKind_);
  // Clearing the pointer makes further calls harmless, as when destruction follows OnDisable.
  registry_ = nullptr;
}

void Renderer::OnEnable() {
  registry_ = &gameObject()->scene()->System<RenderRegistry>();
  // The kind is saved because the virtual rendererKind() can't be called once destruction has
  // reached the base class.
  registeredKind_ = rendererKind();
  registry_->Add(this);
}

void Renderer::OnDisable() {
  Unregister();
}

std::shared_ptr<Material> Renderer::Own(std::size_t slot) {
  if (!owned_[slot] && materials_[slot]) {
    // Other holders of the shared material keep the original, since only this slot is pointed at
    // the copy. An empty slot stays null and unowned.
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->name(materials_[slot]->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  return Own(0);
}

void Renderer::material(std::shared_ptr<Material> value) {
  if (materials_.empty()) {
    materials_.push_back(std::move(value));
    owned_.push_back(false);
    return;
  }
  materials_[0] = std::move(value);
  // A newly assigned material counts as shared, even if this renderer had copied the slot before,
  // so the next material() call copies again.
  owned_[0] = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) Own(i);
  return materials_;
}

void Renderer::materials(std::vector<std::shared_ptr<Material>> value) {
  materials_ = std::move(value);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0];
}

bool Renderer::isVisible() const {
  if (!registry_ || !isActiveAndEnabled()) return false;
  const int layer = gameObject()->layer();
  const Bounds box = bounds();
  for (const Camera* camera : registry_->cameras())
    if (camera->cullingMask().Contains(layer) && camera->IsVisible(box)) return true;
  return false;
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
  float m[16];
  transform()->LocalToWorldMatrix(m);
  // The box of a transformed box: centre moved, extents through the absolute matrix.
  const Vector3 c = local.center, e = local.extents;
  Bounds out;
  out.center = {m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12],
                m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13],
                m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14]};
  auto a = [](float v) { return v < 0.0f ? -v : v; };
  // Absolute values stop a rotation from cancelling or flipping extents. A quarter turn about Z
  // has m[1] = 1 and m[4] = -1, so extents (2, 1, 0) become (1, 2, 0).
  out.extents = {a(m[0]) * e.x + a(m[4]) * e.y + a(m[8]) * e.z,
                 a(m[1]) * e.x + a(m[5]) * e.y + a(m[9]) * e.z,
                 a(m[2]) * e.x + a(m[6]) * e.y + a(m[10]) * e.z};
  return out;
}

}  // namespace swarm
