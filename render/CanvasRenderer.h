#pragma once

#include "engine/ui/UIDrawList.h"

namespace swarm {

class RenderContext;
class Scene;
class Text;

// Draws the interface of a scene from the engine's draw list (UIDrawList: every enabled graphic
// on an active object, canvases in sort order, layout resolved): images (simple, sliced,
// filled), raw images and text, in the item's colour, clipped by the masks above it, with the
// shadow and outline on its object drawn beneath it. Reads the scene only.
class CanvasRenderer {
 public:
  explicit CanvasRenderer(RenderContext& renderer);
  ~CanvasRenderer();

  void Draw(Scene& scene);

  // Makes Text::preferredWidth/preferredHeight use this renderer's font metrics instead of the
  // engine's estimate (until this renderer goes away).
  void InstallTextMeasurer();

 private:
  static float Measure(const Text& text, bool height);

  RenderContext& renderer_;
  UIDrawList list_;
  int texts_ = 0;

 public:
  int textCount() const { return texts_; }
};

}  // namespace swarm
