/*
 * Owns a framebuffer whose colour texture and 16-bit depth buffer are always made at the same
 * size. Call Ensure before Bind, which takes the framebuffer and the viewport size from what
 * Ensure made.
 */
#include "render/RenderTarget.h"

namespace swarm {

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  // The delete calls need GL's loaded functions, so without them the names are left alone.
  if (!gl::loaded()) return;
  if (depth_) gl::DeleteRenderbuffers(1, &depth_);
  if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
  depth_ = framebuffer_ = 0;
}

bool RenderTarget::Ensure(int width, int height) {
  // A refusal is remembered as well: asking again for the same size returns the stored false
  // without a new attempt.
  if (framebuffer_ && width == color_.width() && height == color_.height()) return complete_;
  color_.Create(width, height, nullptr);
  if (!framebuffer_) gl::GenFramebuffers(1, &framebuffer_);
  if (!depth_) gl::GenRenderbuffers(1, &depth_);
  gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
  gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  complete_ = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete_;
}

void RenderTarget::Bind() const {
  gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl::Viewport(0, 0, color_.width(), color_.height());
}

}  // namespace swarm
