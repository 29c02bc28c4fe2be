#pragma once

#include <string>

#include "render/RenderContext.h"

namespace swarm {

// The page's canvas and its WebGL2 context. The canvas fills the page (its CSS size is the
// window's); its drawing buffer is that size times the device's pixel ratio, so a phone's screen
// renders at full resolution, and the game keeps a 9:16 area centred in it (Letterbox).
class WebCanvas {
 public:
  WebCanvas() = default;
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Makes the context on the canvas `selector` and loads GL through it. With `fixedWidth` and
  // `fixedHeight` the drawing buffer keeps that size whatever the page does (benchmarks).
  bool Open(const char* selector, std::string& error, int fixedWidth = 0, int fixedHeight = 0);
  // Sizes the drawing buffer to the canvas's CSS size times the pixel ratio; true when the game
  // area changed.
  bool Refresh();
  const RenderContext::Viewport& viewport() const { return viewport_; }
  // CSS pixels of the canvas (as touch and mouse events give them) to game-area pixels with the
  // origin bottom-left; false when the point is on a letterbox bar.
  bool ToGamePixels(double cssX, double cssY, float& x, float& y) const;
  // Game-area pixels back to CSS pixels of the canvas (the test hook's tap targets).
  void ToCssPixels(float x, float y, double& cssX, double& cssY) const;
  const std::string& glDescription() const { return description_; }
  bool contextLost() const;

 private:
  std::string selector_;
  int context_ = 0;
  int fixedWidth_ = 0, fixedHeight_ = 0;
  double cssWidth_ = 1.0, cssHeight_ = 1.0;
  std::string description_;
  RenderContext::Viewport viewport_;
};

}  // namespace swarm
