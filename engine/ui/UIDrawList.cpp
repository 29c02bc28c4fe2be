/*
 * Flattens a scene's interface into draw items, one for each graphic the canvas walk visits. Build
 * empties the list, has CanvasSystem refresh the canvases and only then walks them. Each visit
 * turns the local rect into screen corners, a rotation and a scale, multiplies the colours and
 * alphas together, and picks at most one shadow and one outline.
 */
#include "engine/ui/UIDrawList.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/PortableMath.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"

namespace swarm {

void UIDrawList::Build(Scene& scene) {
  items_.clear();
  CanvasSystem* canvases = scene.FindSystem<CanvasSystem>();
  // The list was cleared above, so a scene without a CanvasSystem gives an empty list, not the
  // pointers of an earlier build.
  if (!canvases) return;
  canvases->RefreshAll();
  int depth = 0;
  CanvasWalk::Walk(canvases->rootCanvases(), [&](const UIVisit& v) {
    UIDrawItem item;
    item.kind = v.graphic->drawKind();
    item.graphic = v.graphic;
    item.canvas = v.canvas;
    const Transform* t = v.rectTransform->transform();
    const Rect& r = v.rect;
    // World placement of the rect: the pivot's position plus its local axes, so every corner
    // costs two multiply-adds.
    const Vector3 origin = t->position();
    const Vector3 ax = t->TransformVector(Vector3::right());
    const Vector3 ay = t->TransformVector(Vector3::up());
    // With origin (100, 50), ax (2, 0) and ay (0, 2), the local point (-10, 5) lands at (80, 60).
    auto corner = [&](float x, float y) {
      return Vector2(origin.x + ax.x * x + ay.x * y, origin.y + ax.y * x + ay.y * y);
    };
    item.corners[0] = corner(r.xMin(), r.yMin());
    item.corners[1] = corner(r.xMin(), r.yMax());
    item.corners[2] = corner(r.xMax(), r.yMax());
    item.corners[3] = corner(r.xMax(), r.yMin());
    item.rotation = PortableMath::Atan2(ax.y, ax.x) * Mathf::Rad2Deg;
    item.scale =
        Vector2(std::sqrt(ax.x * ax.x + ax.y * ax.y), std::sqrt(ay.x * ay.x + ay.y * ay.y));
    item.alpha = v.graphic->rendererAlpha() * v.group.alpha;
    item.color = v.graphic->color() * v.graphic->tintColor();
    // Only the alpha channel changes here: a colour alpha of 1, a renderer alpha of 0.5 and a
    // group alpha of 0.5 give 0.25.
    item.color.a *= item.alpha;
    item.clipped = v.clipped;
    item.clip = v.clip;
    const UIComponents& ui = v.rectTransform->ui();
    if (ui.shadow) {
      auto take = [&item](const Shadow* effect) {
        if (!effect->enabled()) return;
        if (effect->isOutline()) {
          if (!item.outline) item.outline = effect;
        } else if (!item.shadow) {
          item.shadow = effect;
        }
      };
      if (!ui.moreShadows) {
        take(ui.shadow);
      } else {
        // The cached pointer names only one effect, so the components are searched in list order.
        // The first enabled effect of each kind wins, and a disabled one does not block a later
        // one.
        for (const auto& comp : v.graphic->gameObject()->components())
          if (const auto* effect = dynamic_cast<const Shadow*>(comp.get())) take(effect);
      }
    }
    item.depth = ++depth;
    items_.push_back(item);
  });
}

}  // namespace swarm
