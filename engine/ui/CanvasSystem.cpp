/*
 * Runs the per-frame passes over the canvases of a scene. Canvases add and remove themselves, and
 * two scene hooks drive the work: one only resizes, the other resizes, lays out and then syncs
 * Transforms, each step relying on the one before. The passes all take their canvases from
 * rootCanvases, which filters and sorts the registered ones anew.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace swarm {
namespace {

int Depth(const Transform* t) {
  int d = 0;
  for (; t->parent(); t = t->parent()) ++d;
  return d;
}

// Whether `a` comes before `b` in a depth-first walk of the scene (roots in scene order).
bool HierarchyBefore(const Transform* a, const Transform* b) {
  if (a == b) return false;
  int da = Depth(a), db = Depth(b);
  // An ancestor comes before its descendants.
  const Transform* ua = a;
  const Transform* ub = b;
  // Lifts the deeper of the two until both stand at the same level.
  while (da > db) {
    ua = ua->parent();
    --da;
  }
  while (db > da) {
    ub = ub->parent();
    --db;
  }
  // Meeting at one node means that one is an ancestor of the other, so the shallower comes first.
  if (ua == ub) return Depth(a) < Depth(b);
  // Climbs until the two are siblings. Nodes of separate trees stop at their roots, where both
  // parents are null.
  while (ua->parent() != ub->parent()) {
    ua = ua->parent();
    ub = ub->parent();
  }
  return ua->GetSiblingIndex() < ub->GetSiblingIndex();
}

}  // namespace

CanvasSystem::CanvasSystem(Scene& scene) : scene_(scene) {
  canvases_.reserve(8);
  ordered_.reserve(8);
  inputHook_ = scene_.AddHook(
      FramePhase::Input, [this] { RefreshAll(); }, 100);
  lateHook_ = scene_.AddHook(FramePhase::AfterLateUpdate, [this] {
    RefreshAll();
    UpdateLayouts();
    SyncAll();
  });
}

CanvasSystem::~CanvasSystem() {
  scene_.RemoveHook(inputHook_);
  scene_.RemoveHook(lateHook_);
}

void CanvasSystem::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
}

void CanvasSystem::Remove(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

// The returned reference is to the shared ordered_ list, so code looping over it must not cause
// another call, which would clear the list under the loop.
const std::vector<Canvas*>& CanvasSystem::rootCanvases() {
  ordered_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) ordered_.push_back(c);
  // Insertion sort: stable, allocation-free, and there are only a few canvases.
  for (std::size_t i = 1; i < ordered_.size(); ++i) {
    Canvas* c = ordered_[i];
    std::size_t j = i;
    auto before = [](const Canvas* x, const Canvas* y) {
      if (x->sortingOrder() != y->sortingOrder()) return x->sortingOrder() < y->sortingOrder();
      return HierarchyBefore(x->transform(), y->transform());
    };
    // Shifts only past canvases that c strictly precedes, which keeps the sort stable.
    while (j > 0 && before(c, ordered_[j - 1])) {
      ordered_[j] = ordered_[j - 1];
      --j;
    }
    ordered_[j] = c;
  }
  return ordered_;
}

void CanvasSystem::RefreshAll() {
  for (Canvas* c : rootCanvases()) c->Refresh();
}

void CanvasSystem::SyncAll() {
  for (Canvas* c : rootCanvases()) c->rectTransform()->SyncSubtree(Rect());
}

void CanvasSystem::UpdateLayouts() {
  for (Canvas* c : rootCanvases()) LayoutRebuilder::RebuildUnder(c->rectTransform());
}

}  // namespace swarm
