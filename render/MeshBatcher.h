#pragma once

#include <string>
#include <vector>

#include "render/BlendMode.h"
#include "render/Gl.h"
#include "render/MeshShape.h"
#include "render/ShaderProgram.h"

namespace swarm {

struct RenderView;

// Per-instance data of the lit instanced path: the model matrix's top three rows (row-major;
// models are affine, so the fourth row is always 0 0 0 1 and is left out, which saves the
// vertex stage a fetch), colour (alpha used by blended batches), emission rgb plus a rim-glow
// strength in emission[3].
struct MeshInstance {
  float rows[12];
  float color[4];
  float emission[4];
};

// Draws every procedural model with one instanced call per (shape, blend mode): flat shading
// under one directional light with a sky/ground ambient, an emission term, an optional rim glow
// and linear fog. Instances are collected per frame into buckets that keep their capacity, so a
// steady frame allocates nothing.
class MeshBatcher {
 public:
  MeshBatcher() = default;
  ~MeshBatcher();
  MeshBatcher(const MeshBatcher&) = delete;
  MeshBatcher& operator=(const MeshBatcher&) = delete;

  // Builds the models and the program; needs a current GL context.
  bool Init(std::string& error);

  void Clear();
  // A slot for one instance of `shape`, to be filled by the caller before Upload.
  MeshInstance& Add(MeshShape shape, BlendMode blend);
  // Sends this frame's instances to the GPU (once, after the last Add).
  void Upload();
  // Opaque buckets with depth writes; then, separately, the blended ones.
  void DrawOpaque(const RenderView& view);
  void DrawBlended(const RenderView& view);

  int instanceCount() const;
  int drawCalls() const { return drawCalls_; }
  int triangleCount(MeshShape shape) const { return ranges_[static_cast<int>(shape)].count / 3; }

 private:
  struct Range {
    int first = 0;
    int count = 0;
  };
  void DrawBuckets(const RenderView& view, BlendMode blend);
  void SetUniforms(const RenderView& view);
  std::vector<MeshInstance>& Bucket(MeshShape s, BlendMode b) {
    return buckets_[static_cast<int>(s) * kBlendModeCount + static_cast<int>(b)];
  }

  struct Uniforms {
    GLint viewProj, view, lightDir, lightColor, sky, ground, fogColor, fog, cameraPos;
  };
  ShaderProgram program_;
  Uniforms u_{};
  GLuint meshBuffer_ = 0;
  GLuint instanceBuffer_ = 0;
  GLuint vao_ = 0;
  std::size_t instanceCapacity_ = 0;
  Range ranges_[kMeshShapeCount];
  std::vector<MeshInstance> buckets_[kMeshShapeCount * kBlendModeCount];
  std::size_t offsets_[kMeshShapeCount * kBlendModeCount] = {};
  int drawCalls_ = 0;
};

}  // namespace swarm
