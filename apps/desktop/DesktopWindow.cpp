/*
 * Owns the SDL window and its GL context from Open to Close, and keeps the game area's viewport
 * for the current drawable size. Open tries one kind of context and then the other through
 * TryContext, loads the GL functions, and calls Refresh for the first viewport. ToGamePixels
 * relies on that viewport, so Refresh must run again after each resize.
 */
#include "apps/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "render/Gl.h"
#include "render/Letterbox.h"

namespace swarm {

DesktopWindow::~DesktopWindow() {
  Close();
}

bool DesktopWindow::TryContext(bool es, int width, int height, bool hidden, std::string& error) {
  // Attributes persist between calls, so the second attempt would otherwise start from those of
  // the first.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // With high DPI allowed, the drawable can have more pixels than the window has units, which is
  // why Refresh asks for the drawable size.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  // The pixel format is fixed when the window is made, so each attempt gets its own window.
  window_ = SDL_CreateWindow("Swarmblade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") +
            SDL_GetError();
    // The window goes too, so the next attempt starts with none and nothing leaks.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  desktopCore_ = !es;
  return true;
}

bool DesktopWindow::Open(int width, int height, bool hidden, bool vsync, std::string& error) {
  // SWARM_GL=core tries the desktop context first, to check the fallback on a machine that
  // has both.
  const char* prefer = std::getenv("SWARM_GL");
  const bool esFirst = !(prefer && std::string(prefer) == "core");
  std::string firstError;
  // The second kind is tried only if the first fails. The first message is kept apart, so `error`
  // stays untouched when the fallback works and names both causes when neither does.
  if (!TryContext(esFirst, width, height, hidden, firstError) &&
      !TryContext(!esFirst, width, height, hidden, error)) {
    error = firstError + "; " + error;
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  gl::SetDesktopCore(desktopCore_);
  if (!gl::Load(reinterpret_cast<gl::ProcLoader>(SDL_GL_GetProcAddress), error)) return false;
  const char* version = reinterpret_cast<const char*>(gl::GetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  // GetString can return null, and building a std::string from null is undefined, hence the "?".
  description_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
  Refresh();
  return true;
}

// GL is unloaded while its context still exists, and the context goes before its window. Clearing
// both pointers makes a second call, such as the destructor's, do nothing.
void DesktopWindow::Close() {
  if (context_) {
    gl::Unload();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

void DesktopWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

void DesktopWindow::Refresh() {
  int dw = 1, dh = 1;
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  viewport_ = Letterbox::Fit(dw, dh);
}

bool DesktopWindow::ToGamePixels(float fx, float fy, float& x, float& y) const {
  return Letterbox::ToGamePixels(viewport_, fx, fy, x, y);
}

}  // namespace swarm
