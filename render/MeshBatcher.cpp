/*
 * Collects model instances on the CPU, copies them into one GPU buffer and draws each non-empty
 * bucket with a single instanced call. Init must succeed first; a frame then runs Clear, Add for
 * each instance, Upload, and the draw methods. Upload records where each bucket starts in the
 * buffer, and DrawBuckets combines that offset with the bucket's current size, so an Add between
 * the two would make a draw read data that was not sent. The models share one static vertex
 * buffer, addressed through ranges_.
 */
#include "render/MeshBatcher.h"

#include <string>

#include "render/FogGlsl.h"
#include "render/MeshData.h"
#include "render/ModelFactory.h"
#include "render/RenderView.h"

namespace swarm {
namespace {

// Every face of a flat-shaded model has one normal, so its lighting is the same at its three
// corners: lighting, rim and fog run per vertex and the fragment stage only passes the colour
// on, which keeps a full screen of models cheap on a software rasteriser.
const char* kVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec4 aPaint;
in vec4 iR0;  // the model matrix's top three rows (it is affine)
in vec4 iR1;
in vec4 iR2;
in vec4 iColor;
in vec4 iEmission;
uniform mat4 uViewProj;
uniform vec4 uViewDepth;  // the view matrix's z row, negated: depth = dot(row, world)
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
out vec4 vColor;
void main() {
  vec4 p = vec4(aPos, 1.0);
  vec4 world = vec4(dot(iR0, p), dot(iR1, p), dot(iR2, p), 1.0);
  // Inverse-transpose for rotation * scale: divide by the squared axis scales.
  vec3 c0 = vec3(iR0.x, iR1.x, iR2.x), c1 = vec3(iR0.y, iR1.y, iR2.y), c2 = vec3(iR0.z, iR1.z, iR2.z);
  vec3 s2 = vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2));
  vec3 k = aNormal / max(s2, vec3(1e-8));
  vec3 n = normalize(c0 * k.x + c1 * k.y + c2 * k.z);
  vec3 albedo = mix(iColor.rgb * aPaint.rgb, aPaint.rgb, aPaint.a);
  float diffuse = max(dot(n, uLightDir), 0.0);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  vec3 c = albedo * (ambient + uLightColor * diffuse) + iEmission.rgb;
  float rim = 1.0 - max(dot(n, normalize(uCameraPos - world.xyz)), 0.0);
  // The rim takes the emission's hue at full brightness, so a faint gold emission still
  // gives an elite a clear gold outline.
  vec3 hue = iEmission.rgb / max(max(iEmission.r, max(iEmission.g, iEmission.b)), 1e-3);
  c += iEmission.a * rim * rim * hue;
  // Fog per vertex too: depth is linear across a face, so this only differs from a per-pixel
  // blend where a face crosses the fog's start or end.
  vColor = vec4(mix(c, uFogColor, FogAmount(dot(uViewDepth, world))), iColor.a);
  gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Twenty floats, 80 bytes: the five vec4 attributes iR0 to iEmission lie back to back in this
// order.
constexpr GLsizei kStride = sizeof(MeshInstance);

}  // namespace

MeshBatcher::~MeshBatcher() {
  // Without loaded GL entry points there is nothing to call. Otherwise the context that owns these
  // objects should still be current here.
  if (!gl::loaded()) return;
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (meshBuffer_) gl::DeleteBuffers(1, &meshBuffer_);
  if (instanceBuffer_) gl::DeleteBuffers(1, &instanceBuffer_);
}

bool MeshBatcher::Init(std::string& error) {
  // The fog source goes first because kVertex calls FogAmount without defining it. The attribute
  // numbers bound here are the ones used by the pointer setup below and in DrawBuckets.
  if (!program_.Build("mesh", (std::string(kFogGlsl) + kVertex).c_str(), kFragment,
                      {{0, "aPos"},
                       {1, "aNormal"},
                       {2, "aPaint"},
                       {3, "iR0"},
                       {4, "iR1"},
                       {5, "iR2"},
                       {6, "iColor"},
                       {7, "iEmission"}},
                      error))
    return false;
  // Filled by position, so this order must match the member order of Uniforms, where fogColor and
  // fog come before cameraPos.
  u_ = {program_.Uniform("uViewProj"), program_.Uniform("uViewDepth"),
        program_.Uniform("uLightDir"), program_.Uniform("uLightColor"),
        program_.Uniform("uSky"),      program_.Uniform("uGround"),
        program_.Uniform("uFogColor"), program_.Uniform("uFog"),
        program_.Uniform("uCameraPos")};
  std::vector<MeshVertex> all;
  // Packs the models end to end and notes each one's first vertex and vertex count. If the first
  // model had 36 vertices, the second would start at 36.
  for (int i = 0; i < kMeshShapeCount; ++i) {
    MeshData d = ModelFactory::Build(static_cast<MeshShape>(i));
    ranges_[i] = {static_cast<int>(all.size()), static_cast<int>(d.vertices.size())};
    all.insert(all.end(), d.vertices.begin(), d.vertices.end());
  }
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &meshBuffer_);
  gl::GenBuffers(1, &instanceBuffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, all.size() * sizeof(MeshVertex), all.data(), GL_STATIC_DRAW);
  // A vertex is ten floats, 40 bytes: position at 0, normal at 12, paint at 24. The vertex array
  // remembers meshBuffer_ for these three because it is bound when the pointers are set.
  const GLsizei vs = sizeof(MeshVertex);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(0));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(12));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(24));
  // A divisor of 1 advances these attributes once per instance instead of once per vertex. Their
  // pointers are left to DrawBuckets because they change with each bucket.
  for (GLuint a = 3; a <= 7; ++a) {
    gl::EnableVertexAttribArray(a);
    gl::VertexAttribDivisor(a, 1);
  }
  gl::BindVertexArray(0);
  return true;
}

void MeshBatcher::Clear() {
  // Clearing a vector keeps its storage, so later frames of similar size can reuse it.
  for (auto& b : buckets_) b.clear();
  drawCalls_ = 0;
}

MeshInstance& MeshBatcher::Add(MeshShape shape, BlendMode blend) {
  auto& bucket = Bucket(shape, blend);
  // The new slot starts zeroed. The returned reference may dangle after the next Add to the same
  // bucket, which can move the vector's storage, so fill it before adding again.
  bucket.emplace_back();
  return bucket.back();
}

int MeshBatcher::instanceCount() const {
  std::size_t n = 0;
  for (const auto& b : buckets_) n += b.size();
  return static_cast<int>(n);
}

void MeshBatcher::Upload() {
  std::size_t total = 0;
  for (int i = 0; i < kMeshShapeCount * kBlendModeCount; ++i) {
    // A running sum, counted in instances rather than bytes: bucket sizes 3, 0 and 5 give offsets
    // 0, 3 and 3 and a total of 8.
    offsets_[i] = total;
    total += buckets_[i].size();
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (total > instanceCapacity_) {
    // Grows with half again plus 64 to spare, so 100 instances reserve 214, and never shrinks.
    // Small rises in the count therefore keep the same buffer size.
    instanceCapacity_ = total + total / 2 + 64;
  }
  // Orphaning the store lets the driver keep last frame's copy in flight.
  gl::BufferData(GL_ARRAY_BUFFER, instanceCapacity_ * sizeof(MeshInstance), nullptr,
                 GL_STREAM_DRAW);
  for (int i = 0; i < kMeshShapeCount * kBlendModeCount; ++i)
    if (!buckets_[i].empty())
      gl::BufferSubData(GL_ARRAY_BUFFER, offsets_[i] * sizeof(MeshInstance),
                        buckets_[i].size() * sizeof(MeshInstance), buckets_[i].data());
}

void MeshBatcher::SetUniforms(const RenderView& v) {
  // Uniform calls write to the program in use, so this has to come first.
  program_.Use();
  gl::UniformMatrix4fv(u_.viewProj, 1, GL_FALSE, v.viewProjection.m);
  gl::Uniform4fv(u_.view, 1, v.viewDepthRow);
  gl::Uniform3f(u_.lightDir, v.lightDirection.x, v.lightDirection.y, v.lightDirection.z);
  gl::Uniform3f(u_.lightColor, v.lightColor.r, v.lightColor.g, v.lightColor.b);
  const Color sky = v.skyAmbient * v.ambientScale, ground = v.groundAmbient * v.ambientScale;
  gl::Uniform3f(u_.sky, sky.r, sky.g, sky.b);
  gl::Uniform3f(u_.ground, ground.r, ground.g, ground.b);
  gl::Uniform3f(u_.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
  float fog[4];
  v.FogUniform(fog);
  gl::Uniform4fv(u_.fog, 1, fog);
  gl::Uniform3f(u_.cameraPos, v.cameraPosition.x, v.cameraPosition.y, v.cameraPosition.z);
}

void MeshBatcher::DrawBuckets(const RenderView& view, BlendMode blend) {
  // An unused blend mode returns before it touches any GL state.
  bool any = false;
  for (int s = 0; s < kMeshShapeCount && !any; ++s)
    any = !Bucket(static_cast<MeshShape>(s), blend).empty();
  if (!any) return;
  SetUniforms(view);
  ApplyBlendMode(blend);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (int s = 0; s < kMeshShapeCount; ++s) {
    // Must follow the same layout as Bucket(), since offsets_ is indexed the same way.
    const int index = s * kBlendModeCount + static_cast<int>(blend);
    const auto& bucket = buckets_[index];
    if (bucket.empty() || ranges_[s].count == 0) continue;
    // The draw call has no first-instance argument, so the bucket is chosen by moving the
    // attribute pointers. An offset of 3 instances gives base 240, which puts iColor (r = 3) at
    // byte 288.
    const std::size_t base = offsets_[index] * sizeof(MeshInstance);
    for (GLuint r = 0; r < 5; ++r)
      gl::VertexAttribPointer(3 + r, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<void*>(base + r * 16));
    gl::DrawArraysInstanced(GL_TRIANGLES, ranges_[s].first, ranges_[s].count,
                            static_cast<GLsizei>(bucket.size()));
    ++drawCalls_;
  }
  gl::BindVertexArray(0);
}

void MeshBatcher::DrawOpaque(const RenderView& view) {
  DrawBuckets(view, BlendMode::Opaque);
}

void MeshBatcher::DrawBlended(const RenderView& view) {
  // Alpha goes before additive, so the glow adds on top of the alpha-blended models. Instances
  // inside a bucket are drawn in the order they were added, without sorting.
  DrawBuckets(view, BlendMode::Alpha);
  DrawBuckets(view, BlendMode::Additive);
}

}  // namespace swarm
