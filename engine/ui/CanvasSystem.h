#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace swarm {

class Canvas;

// The canvases of one scene and the interface passes over them (created by the first canvas):
//   Input phase:      canvases follow the screen size;
//   AfterLateUpdate:  canvases follow the screen size, the layout pass runs (layout groups and
//                     size fitters of active objects), and every element's Transform is
//                     brought in step with its RectTransform, ready for drawing.
class CanvasSystem : public SceneSystem {
 public:
  explicit CanvasSystem(Scene& scene);
  ~CanvasSystem() override;

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);

  // Active, enabled root canvases in draw order: ascending sortingOrder, ties in hierarchy
  // order. The list is rebuilt by each call (no allocation once warm).
  const std::vector<Canvas*>& rootCanvases();
  // Sizes every root canvas to the screen (cheap when it has not changed).
  void RefreshAll();
  // Brings every element's Transform in step with its RectTransform.
  void SyncAll();
  // Runs the layout pass of every root canvas.
  void UpdateLayouts();

 private:
  Scene& scene_;
  std::vector<Canvas*> canvases_;  // registration order
  std::vector<Canvas*> ordered_;
  int inputHook_ = 0;
  int lateHook_ = 0;
};

}  // namespace swarm
