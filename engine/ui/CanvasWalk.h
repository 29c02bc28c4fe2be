#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVisit.h"

namespace swarm {

// Visits the enabled graphics on active objects under the given root canvases in draw order:
// canvases in the order given, then depth-first, an object before its children, children in
// sibling order (a later sibling draws over an earlier one). Graphics of one object come in
// component order. The visitor gets a const UIVisit&. On the way every visited element's
// Transform is brought in step with its RectTransform (parents first), so the visitor can use
// world positions.
class CanvasWalk {
 public:
  template <class F>
  static void Walk(const std::vector<Canvas*>& canvases, F&& visit) {
    for (Canvas* canvas : canvases) {
      UIVisit base;
      base.canvas = canvas;
      Node(canvas->transform(), base, Rect(), visit);
    }
  }

 private:
  template <class F>
  static void Node(const Transform* t, UIVisit state, const Rect& parentRect, F& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Of(go);
    Rect own;
    const RectMask2D* mask = nullptr;
    if (!rt) {
      // A plain object inside a canvas: only its groups and mask matter.
      state.group = CanvasGroup::Apply(go, state.group);
      mask = go->GetComponent<RectMask2D>();
      if (mask && !mask->enabled()) mask = nullptr;
    } else {
      const UIComponents& ui = rt->ui();
      if (ui.group) state.group = CanvasGroup::Apply(go, state.group);
      if (ui.mask && ui.mask->enabled()) mask = ui.mask;
      // Parents are visited first, so the Transforms read below are current.
      rt->SyncWithParentRect(parentRect);
      own = rt->RectInParent(parentRect);
      if (ui.graphic) {
        UIVisit v = state;
        v.rectTransform = rt;
        v.rect = own;
        if (!ui.moreGraphics) {
          if (ui.graphic->enabled()) {
            v.graphic = ui.graphic;
            visit(static_cast<const UIVisit&>(v));
          }
        } else {
          for (const auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            v.graphic = g;
            visit(static_cast<const UIVisit&>(v));
          }
        }
      }
    }
    // A mask clips what is below it.
    if (mask) {
      const Rect r = mask->screenRect();
      if (state.clipped) {
        const float x0 = r.xMin() > state.clip.xMin() ? r.xMin() : state.clip.xMin();
        const float y0 = r.yMin() > state.clip.yMin() ? r.yMin() : state.clip.yMin();
        const float x1 = r.xMax() < state.clip.xMax() ? r.xMax() : state.clip.xMax();
        const float y1 = r.yMax() < state.clip.yMax() ? r.yMax() : state.clip.yMax();
        state.clip = Rect::MinMaxRect(x0, y0, x1 > x0 ? x1 : x0, y1 > y0 ? y1 : y0);
      } else {
        state.clip = r;
        state.clipped = true;
      }
    }
    for (const Transform* child : t->children()) Node(child, state, own, visit);
  }
};

}  // namespace swarm
