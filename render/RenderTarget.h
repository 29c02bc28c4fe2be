#pragma once

#include "render/Gl.h"
#include "render/Texture.h"

namespace swarm {

// A texture the 3D pass can draw into (a framebuffer with a colour texture and a depth buffer),
// for cameras that draw into a texture the interface then shows. Needs a current GL context.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)makes the buffers at this size when it changed; false when the driver refuses them.
  bool Ensure(int width, int height);
  // Binds the framebuffer and its whole area as the viewport.
  void Bind() const;

  const Texture& texture() const { return color_; }
  int width() const { return color_.width(); }
  int height() const { return color_.height(); }
  bool complete() const { return complete_; }

 private:
  void Release();

  Texture color_;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  bool complete_ = false;
};

}  // namespace swarm
