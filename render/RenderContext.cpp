#include "render/RenderContext.h"

#include "render/Gl.h"

namespace swarm {

RenderContext::RenderContext() = default;
RenderContext::~RenderContext() = default;

bool RenderContext::Init(const std::string& fontPath, int fontFace, std::string& error,
                         std::string& warning) {
  if (!fonts_.Add(fontPath, fontFace, warning)) warning += "; text will not be drawn";
  glyphs_ = std::make_unique<GlyphAtlas>(fonts_);
  glyphs_->Init();
  sprites_ = std::make_unique<SpriteAtlas>(font().loaded() ? &font() : nullptr);
  sprites_->Init();
  text_ = std::make_unique<TextPainter>(fonts_, *glyphs_);
  return meshes_.Init(error) && billboards_.Init(error) && ribbons_.Init(error) &&
         canvas_.Init(error);
}

bool RenderContext::AddFallbackFont(const std::string& path, int face, std::string& warning) {
  if (fonts_.Add(path, face, warning)) return true;
  warning += "; its scripts show as missing glyphs";
  return false;
}

void RenderContext::Begin(const Viewport& vp, const Color& clear, const Color& letterbox) {
  viewport_ = vp;
  stats_ = Stats();
  glyphs_->BeginFrame();
  meshes_.Clear();
  billboards_.Clear();
  ribbons_.Clear();
  canvas_.Begin(vp.width, vp.height);
  gl::Viewport(0, 0, vp.drawableWidth, vp.drawableHeight);
  gl::Disable(GL_SCISSOR_TEST);
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl::DepthMask(GL_TRUE);
  // Dithering is a no-op at 8 bits a channel; off, it cannot cost a software rasteriser anything.
  gl::Disable(GL_DITHER);
  const bool bars =
      vp.x > 0 || vp.y > 0 || vp.width < vp.drawableWidth || vp.height < vp.drawableHeight;
  const Color& first = bars ? letterbox : clear;
  gl::ClearColor(first.r, first.g, first.b, 1.0f);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (bars) {
    // The game area gets its own clear, so bars around it keep the letterbox colour.
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(vp.x, vp.y, vp.width, vp.height);
    gl::ClearColor(clear.r, clear.g, clear.b, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    gl::Disable(GL_SCISSOR_TEST);
  }
  gl::Viewport(vp.x, vp.y, vp.width, vp.height);
}

void RenderContext::Draw3D(const RenderView& view) {
  meshes_.Upload();
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  // Models are wound outward in the engine's left-handed world; the view's z flip mirrors
  // them, so front faces come out clockwise on screen.
  gl::FrontFace(GL_CW);
  meshes_.DrawOpaque(view);
  gl::Disable(GL_CULL_FACE);
  billboards_.DrawShadows(view);
  gl::Enable(GL_CULL_FACE);
  meshes_.DrawBlended(view);
  gl::Disable(GL_CULL_FACE);
  ribbons_.Draw(view);
  billboards_.Draw(view, &sprites_->texture());
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  stats_.meshInstances = meshes_.instanceCount();
  stats_.billboards = billboards_.count();
  stats_.ribbonVertices = ribbons_.vertexCount();
}

void RenderContext::DrawCanvas() {
  canvas_.Flush(viewport_.x, viewport_.y);
  stats_.canvasVertices = canvas_.vertexCount();
  stats_.drawCalls = meshes_.drawCalls() + canvas_.drawCalls();
  gl::Disable(GL_BLEND);
}

}  // namespace swarm
