#pragma once

#include "engine/math/Color.h"
#include "render/CanvasRenderer.h"
#include "render/RenderContext.h"

namespace swarm {

class Camera;
class Material;
class Renderer;
class Scene;

// Draws one frame of a scene through the engine's public API, changing nothing in it: the main
// camera's matrices, RenderSettings' fog and ambient light, every renderer the RenderRegistry
// lists (mesh and skinned models by mesh kind and size with their first material's colour,
// emission and blend; world sprites; trails; lines), the live particles of every particle
// system, a blob shadow under each standing body, and then the interface draw list. Cameras
// with a target texture draw the same way into their texture first (the interface shows it
// in a RawImage of that name).
//
// Material conventions the renderer reads: "_Color"; "_EmissionColor" when the "_EMISSION"
// keyword is on; "_Rim" (float) for a rim glow in the emission's hue (elites); a render queue
// of 2500 and up, or a shader name with "Transparent", "Fade" or "Alpha", blends by alpha; a
// shader name with "Additive" adds light; "Unlit" draws the colour flat, unshaded.
class SceneRenderer {
 public:
  struct Counts {
    int renderers = 0;  // listed by the registry this frame
    int culled = 0;     // outside the camera's view or mask
    int particles = 0;
    int texts = 0;
  };

  explicit SceneRenderer(RenderContext& context);

  void Draw(Scene& scene, const RenderContext::Viewport& viewport);
  const Counts& counts() const { return counts_; }

 private:
  struct Look {
    const Material* material = nullptr;
    Color color = Color::white();
    Color emission = Color::clear();
    float rim = 0.0f;
    BlendMode fallback = BlendMode::Opaque;  // what the caller asked for without a hint
    BlendMode blend = BlendMode::Opaque;
    bool unlit = false;
  };
  const Look& LookOf(const Material* material, BlendMode fallbackBlend);
  bool Visible(const Vector3& center, float radius) const;
  void SetLighting();
  // Every enabled camera with a target texture, each into its texture.
  void DrawTargets(Scene& scene);
  // The 3D pass of one camera into the bound framebuffer of `width` x `height` pixels.
  void DrawView(Scene& scene, const Camera& camera, int width, int height);
  void DrawModels(Scene& scene, const Camera& camera);
  void DrawEffects(Scene& scene, const Camera& camera);

  RenderContext& context_;
  CanvasRenderer canvas_;
  RenderView view_;
  float planes_[6][4] = {};
  Look look_;  // the last material's values: neighbours usually share a template's material
  Counts counts_;
};

}  // namespace swarm
