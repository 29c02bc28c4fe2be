#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "render/BlendMode.h"
#include "render/Gl.h"
#include "render/ShaderProgram.h"
#include "render/Texture.h"

namespace swarm {

struct RenderView;

// Soft quads drawn by one instanced call per blend mode: camera-facing billboards (particles,
// glows), quads lying flat on the ground (blob shadows, ground rings), and textured quads with
// their own axes (world sprites from the sprite atlas). Draw with culling off.
class BillboardBatcher {
 public:
  enum class Shape { SoftDisc = 0, Dot = 1, Ring = 2, Spark = 3, Square = 4, Textured = 5 };

  BillboardBatcher() = default;
  ~BillboardBatcher();
  BillboardBatcher(const BillboardBatcher&) = delete;
  BillboardBatcher& operator=(const BillboardBatcher&) = delete;

  bool Init(std::string& error);
  void Clear();
  // `size` is the full width in world units; `aspect` stretches the height (sparks);
  // rotation in radians about the view axis (or the up axis when flat on the ground).
  void Billboard(BlendMode blend, const Vector3& center, float size, const Color& color,
                 Shape shape, float rotation = 0.0f, float aspect = 1.0f);
  void Ground(BlendMode blend, const Vector3& center, float size, const Color& color, Shape shape,
              float rotation = 0.0f);
  // A quad of the atlas texture around `center` spanning the full axis vectors (world units);
  // uv is (left, top row, right, bottom row) as SpriteAtlas gives it.
  void Sprite(BlendMode blend, const Vector3& center, const Vector3& axisX, const Vector3& axisY,
              const float uv[4], const Color& color);
  // Shadows go first (right after the opaque pass), everything else after the blended meshes;
  // `atlas` is what textured quads sample.
  void DrawShadows(const RenderView& view);
  void Draw(const RenderView& view, const Texture* atlas);
  int count() const;

 private:
  struct Instance {
    float center[4];  // xyz, size
    float color[4];
    float params[4];  // rotation, shape, mode (0 facing, 1 ground, 2 own axes), aspect
    float uv[4];
    float axisX[4];
    float axisY[4];
  };
  enum Group { kShadow, kAlpha, kAdditive, kGroups };
  void Push(int group, const Vector3& c, float size, const Color& color, float rotation,
            Shape shape, float mode, float aspect);
  void DrawGroup(const RenderView& view, int group, BlendMode blend, const Texture* atlas);
  // Uploads `list` and draws it with the program in use.
  void Submit(const std::vector<Instance>& list, BlendMode blend);

  ShaderProgram program_;
  ShaderProgram shadowProgram_;
  struct {
    GLint viewProj, view, fog;
  } su_{};
  struct {
    GLint viewProj, view, right, up, fogColor, fog, additive, texture;
  } u_{};
  GLuint quad_ = 0;
  GLuint instances_ = 0;
  GLuint vao_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Instance> groups_[kGroups];
};

}  // namespace swarm
