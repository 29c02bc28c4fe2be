#pragma once

#include <memory>
#include <string>

#include "render/BillboardBatcher.h"
#include "render/CanvasBatcher.h"
#include "render/Font.h"
#include "render/FontSet.h"
#include "render/GlyphAtlas.h"
#include "render/MeshBatcher.h"
#include "render/RenderView.h"
#include "render/RibbonBatcher.h"
#include "render/SpriteAtlas.h"
#include "render/TextPainter.h"

namespace swarm {

// The drawing machinery of one GL context: the 3D batchers (instanced meshes, soft billboards
// and shadows, ribbons), the 2D canvas batcher and the font and sprite atlases. A frame is
// Begin (clears the letterbox and the game viewport), filling the batchers, then Draw3D and
// DrawCanvas. Nothing here knows the scene; SceneRenderer fills the batchers from it.
class RenderContext {
 public:
  struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;  // the game's area inside the drawable
    int drawableWidth = 1, drawableHeight = 1;
  };
  struct Stats {
    int meshInstances = 0;
    int billboards = 0;
    int ribbonVertices = 0;
    int canvasVertices = 0;
    int drawCalls = 0;
  };

  RenderContext();
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Needs a current context with GL loaded. A missing or broken font is not fatal: `warning`
  // says why and text is left out.
  bool Init(const std::string& fontPath, int fontFace, std::string& error, std::string& warning);
  // Adds a font for the scripts the primary one lacks (after Init, before the first frame). A
  // missing file is not fatal: `warning` says why and those scripts show as missing glyphs.
  bool AddFallbackFont(const std::string& path, int face, std::string& warning);

  void Begin(const Viewport& viewport, const Color& clearColor, const Color& letterboxColor);
  void Draw3D(const RenderView& view);
  void DrawCanvas();
  const Stats& stats() const { return stats_; }
  const Viewport& viewport() const { return viewport_; }

  MeshBatcher& meshes() { return meshes_; }
  BillboardBatcher& billboards() { return billboards_; }
  RibbonBatcher& ribbons() { return ribbons_; }
  CanvasBatcher& canvas() { return canvas_; }
  SpriteAtlas& sprites() { return *sprites_; }
  TextPainter& text() { return *text_; }
  GlyphAtlas& glyphs() { return *glyphs_; }
  const Font& font() const { return fonts_.primary(); }
  const FontSet& fonts() const { return fonts_; }

 private:
  FontSet fonts_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<SpriteAtlas> sprites_;
  std::unique_ptr<TextPainter> text_;
  MeshBatcher meshes_;
  BillboardBatcher billboards_;
  RibbonBatcher ribbons_;
  CanvasBatcher canvas_;
  Viewport viewport_;
  Stats stats_;
};

}  // namespace swarm
