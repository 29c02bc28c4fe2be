/*
 * Collects ribbon strips on the CPU as coloured world-space triangles and draws them with one
 * small fogged shader. Begin, Point and End build one strip at a time in strip_, and End expands
 * it into the alpha or additive list. Draw then sends each non-empty list through a shared vertex
 * buffer, and the lists stay filled until Clear. Init must succeed before anything is drawn.
 */
#include "render/RibbonBatcher.h"

#include <string>

#include "render/FogGlsl.h"
#include "render/RenderView.h"

namespace swarm {
namespace {

const char* kVertex = R"(
in vec3 aPos;
in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uViewDepth;  // the view matrix's z row, negated: depth = dot(row, world)
out vec4 vColor;
out float vDepth;
void main() {
  vColor = aColor;
  vDepth = dot(uViewDepth, vec4(aPos, 1.0));
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// FogAmount comes from the fog source that Init puts in front of this text. Alpha ribbons blend
// towards the fog colour, but adding that colour to the scene would brighten it, so additive
// ribbons keep their colour and lose alpha instead. At a fog amount of 0.25, an additive ribbon
// keeps 75% of its alpha.
const char* kFragment = R"(
in vec4 vColor;
in float vDepth;
uniform vec3 uFogColor;
uniform float uAdditive;
out vec4 fragColor;
void main() {
  float f = FogAmount(vDepth);
  vec3 c = mix(mix(vColor.rgb, uFogColor, f), vColor.rgb, uAdditive);
  fragColor = vec4(c, vColor.a * mix(1.0, 1.0 - f, uAdditive));
}
)";

}  // namespace

RibbonBatcher::~RibbonBatcher() {
  // GL entry points can't be called if they were never loaded, and the zero checks cover a batcher
  // whose Init did not get as far as creating its objects.
  if (!gl::loaded()) return;
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (buffer_) gl::DeleteBuffers(1, &buffer_);
}

bool RibbonBatcher::Init(std::string& error) {
  if (!program_.Build("ribbon", kVertex, (std::string(kFogGlsl) + kFragment).c_str(),
                      {{0, "aPos"}, {1, "aColor"}}, error))
    return false;
  u_ = {program_.Uniform("uViewProj"), program_.Uniform("uViewDepth"),
        program_.Uniform("uFogColor"), program_.Uniform("uFog"), program_.Uniform("uAdditive")};
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
  gl::EnableVertexAttribArray(1);
  // The colour starts 12 bytes in, after three position floats; the layout must match Vertex.
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
  gl::BindVertexArray(0);
  return true;
}

void RibbonBatcher::Clear() {
  alpha_.clear();
  additive_.clear();
  strip_.clear();
}

void RibbonBatcher::Begin(BlendMode blend, bool flatOnGround) {
  // Every mode other than Additive is treated as Alpha, since there are only two lists.
  blend_ = blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
  flat_ = flatOnGround;
  strip_.clear();
}

void RibbonBatcher::Point(const Vector3& position, float width, const Color& color) {
  // Repeated points give no direction; the ribbon would fold at them.
  if (!strip_.empty() && (strip_.back().p - position).sqrMagnitude() < 1e-10f) return;
  strip_.push_back({position, width, color});
}

void RibbonBatcher::End(const RenderView& view) {
  const std::size_t n = strip_.size();
  if (n < 2) {
    strip_.clear();
    return;
  }
  auto& out = blend_ == BlendMode::Additive ? additive_ : alpha_;
  Vector3 prevL, prevR;
  Color prevC;
  for (std::size_t i = 0; i < n; ++i) {
    const StripPoint& sp = strip_[i];
    // The direction at a point runs from its previous to its next neighbour, which smooths the
    // corners; the two end points use their single segment. With points A, B and C, the edge at B
    // is set across the line from A to C.
    const Vector3 a = strip_[i == 0 ? 0 : i - 1].p;
    const Vector3 b = strip_[i + 1 < n ? i + 1 : n - 1].p;
    const Vector3 dir = (b - a).normalized();
    // Camera-facing strips read cameraPosition, so the view must be finished before End is called.
    const Vector3 normal = flat_ ? Vector3::up() : (view.cameraPosition - sp.p).normalized();
    Vector3 side = Vector3::Cross(dir, normal).normalized() * (sp.width * 0.5f);
    const Vector3 l = sp.p - side, r = sp.p + side;
    // Each point after the first adds a quad of two triangles that reuses the previous edge, so
    // neighbouring quads meet without gaps. A strip of n kept points yields 6(n - 1) vertices: 4
    // points give 18.
    if (i > 0) {
      const Vertex v[6] = {{prevL.x, prevL.y, prevL.z, prevC.r, prevC.g, prevC.b, prevC.a},
                           {prevR.x, prevR.y, prevR.z, prevC.r, prevC.g, prevC.b, prevC.a},
                           {r.x, r.y, r.z, sp.color.r, sp.color.g, sp.color.b, sp.color.a},
                           {prevL.x, prevL.y, prevL.z, prevC.r, prevC.g, prevC.b, prevC.a},
                           {r.x, r.y, r.z, sp.color.r, sp.color.g, sp.color.b, sp.color.a},
                           {l.x, l.y, l.z, sp.color.r, sp.color.g, sp.color.b, sp.color.a}};
      out.insert(out.end(), v, v + 6);
    }
    prevL = l;
    prevR = r;
    prevC = sp.color;
  }
  strip_.clear();
}

void RibbonBatcher::DrawList(const RenderView& v, std::vector<Vertex>& list, BlendMode blend) {
  if (list.empty()) return;
  program_.Use();
  gl::UniformMatrix4fv(u_.viewProj, 1, GL_FALSE, v.viewProjection.m);
  gl::Uniform4fv(u_.view, 1, v.viewDepthRow);
  gl::Uniform3f(u_.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
  float fog[4];
  v.FogUniform(fog);
  gl::Uniform4fv(u_.fog, 1, fog);
  gl::Uniform1f(u_.additive, blend == BlendMode::Additive ? 1.0f : 0.0f);
  ApplyBlendMode(blend);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Growing by half plus 256 spares a size change on every small increase: 1000 vertices raise a
  // smaller capacity to 1756. It never shrinks and serves both lists.
  if (list.size() > capacity_) capacity_ = list.size() + list.size() / 2 + 256;
  // Passing null asks for fresh storage, so the upload need not wait for an earlier draw still
  // reading the old contents, such as the alpha list's in the same frame.
  gl::BufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, list.size() * sizeof(Vertex), list.data());
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.size()));
  gl::BindVertexArray(0);
}

void RibbonBatcher::Draw(const RenderView& view) {
  DrawList(view, alpha_, BlendMode::Alpha);
  DrawList(view, additive_, BlendMode::Additive);
}

}  // namespace swarm
