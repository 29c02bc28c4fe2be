#include "render/BlendMode.h"

#include "render/Gl.h"

namespace swarm {

void ApplyBlendMode(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque:
      gl::Disable(GL_BLEND);
      gl::DepthMask(GL_TRUE);
      break;
    case BlendMode::Alpha:
      gl::Enable(GL_BLEND);
      // Destination alpha is kept, so a frame read back into a PNG stays opaque.
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      gl::DepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      gl::Enable(GL_BLEND);
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      gl::DepthMask(GL_FALSE);
      break;
    case BlendMode::Count:
      break;
  }
}

}  // namespace swarm
