#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "render/BlendMode.h"
#include "render/Gl.h"
#include "render/ShaderProgram.h"

namespace swarm {

struct RenderView;

// Line and trail strips: each strip is a ribbon of quads through its points, turned to face the
// camera (or laid flat on the ground), with a width and a colour per point. All strips of a
// blend mode go out in one draw. Ribbons are seen from both sides: draw with culling off.
class RibbonBatcher {
 public:
  RibbonBatcher() = default;
  ~RibbonBatcher();
  RibbonBatcher(const RibbonBatcher&) = delete;
  RibbonBatcher& operator=(const RibbonBatcher&) = delete;

  bool Init(std::string& error);
  void Clear();
  // Strip building: Begin, Point..., End (a strip of fewer than two points draws nothing).
  // The view is needed to face the camera.
  void Begin(BlendMode blend, bool flatOnGround = false);
  void Point(const Vector3& position, float width, const Color& color);
  void End(const RenderView& view);
  void Draw(const RenderView& view);
  int vertexCount() const { return static_cast<int>(alpha_.size() + additive_.size()); }

 private:
  struct Vertex {
    float x, y, z;
    float r, g, b, a;
  };
  struct StripPoint {
    Vector3 p;
    float width;
    Color color;
  };
  void DrawList(const RenderView& view, std::vector<Vertex>& list, BlendMode blend);

  ShaderProgram program_;
  struct {
    GLint viewProj, view, fogColor, fog, additive;
  } u_{};
  GLuint buffer_ = 0;
  GLuint vao_ = 0;
  std::size_t capacity_ = 0;
  BlendMode blend_ = BlendMode::Alpha;
  bool flat_ = false;
  std::vector<StripPoint> strip_;
  std::vector<Vertex> alpha_;
  std::vector<Vertex> additive_;
};

}  // namespace swarm
