#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace swarm {

class Material;
class Mesh;
class RenderRegistry;
class Scene;

enum class RendererKind { Mesh, SkinnedMesh, Sprite, Trail, Line };

// Base of everything the front end draws with materials. While enabled on an active object a
// renderer is listed in the scene's RenderRegistry.
//
// Materials: one per sub-mesh slot, shared through std::shared_ptr. The shared accessors read
// and write the slots as they are, so a template's material reaches every copy. material() and
// materials() give this renderer its own copy of a slot first (named "<name> (Instance)"),
// once per slot, so changing it (colour tweens, flashes) touches only this renderer. The
// front end must read sharedMaterials() only, which never copies.
class Renderer : public Component {
 public:
  ~Renderer() override;

  // Every enabled renderer on an active object of the scene (see RenderRegistry).
  static const std::vector<Renderer*>& AllEnabled(Scene& scene);

  virtual RendererKind rendererKind() const = 0;
  // The model to draw, or null (trails, lines, sprites).
  virtual const Mesh* mesh() const { return nullptr; }

  // Slot 0, made this renderer's own first; null when there are no slots.
  std::shared_ptr<Material> material();
  // Puts `value` in slot 0 as given (shared); a later material() read copies it.
  void material(std::shared_ptr<Material> value);
  // Every slot, each made this renderer's own first.
  const std::vector<std::shared_ptr<Material>>& materials();
  void materials(std::vector<std::shared_ptr<Material>> value);

  std::shared_ptr<Material> sharedMaterial() const;
  void sharedMaterial(std::shared_ptr<Material> value) { material(std::move(value)); }
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials(std::move(value));
  }

  // Draw order among renderers of the same queue (higher draws later).
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int value) { sortingOrder_ = value; }

  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  // Seen by at least one enabled camera: its culling mask holds the object's layer and the
  // bounds touch its view volume. False while the renderer is off.
  bool isVisible() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Renderer() = default;
  // Leaves the registry. Every concrete renderer calls it from its own destructor, while the
  // object is still whole (the base destructor cannot tell the lists apart any more).
  void Unregister();
  // The local box `local` under this object's transform, as a world box.
  Bounds WorldBounds(const Bounds& local) const;

 private:
  std::shared_ptr<Material> Own(std::size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per slot: holds a copy made by this renderer
  int sortingOrder_ = 0;
  RenderRegistry* registry_ = nullptr;
  RendererKind registeredKind_ = RendererKind::Mesh;
};

}  // namespace swarm
