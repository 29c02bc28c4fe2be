#pragma once

#include <string>

#include "render/RenderContext.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace swarm {

// The SDL window and its GL context: an OpenGL ES 3.0 context when the driver offers one
// (what phones and WebGL2 run), else desktop GL 3.3 core with the same shaders (SWARM_GL=core
// in the environment tries that one first). The window is
// portrait and resizable; the game keeps a 9:16 area centred in it (Letterbox).
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Creates the window (hidden when `hidden`) and the context, loads GL. On failure `error`
  // says which step failed and why.
  bool Open(int width, int height, bool hidden, bool vsync, std::string& error);
  void Close();
  void Swap();

  // Recomputes the drawable size and the letterboxed game area (after a resize).
  void Refresh();
  const RenderContext::Viewport& viewport() const { return viewport_; }
  // Window coordinates as fractions (0..1, y down, as touch events give them) to game-area
  // pixels with the origin bottom-left; false when the point is on a letterbox bar.
  bool ToGamePixels(float fx, float fy, float& x, float& y) const;
  const std::string& glDescription() const { return description_; }
  bool desktopCore() const { return desktopCore_; }
  SDL_Window* window() const { return window_; }

 private:
  bool TryContext(bool es, int width, int height, bool hidden, std::string& error);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool desktopCore_ = false;
  std::string description_;
  RenderContext::Viewport viewport_;
};

}  // namespace swarm
