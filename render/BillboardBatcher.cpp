/*
 * Queues soft quads on the CPU during a frame and draws each queue with one instanced call.
 * Billboard, Ground and Sprite all go through Push, which writes one Instance into the shadow,
 * alpha or additive list; the mode value in it tells the vertex shader how to place the quad.
 * DrawShadows and Draw hand the lists to DrawGroup, which sets up a program, and Submit then
 * uploads and draws. Init has to succeed before any drawing, and the lists keep their quads until
 * Clear, so drawing twice repeats them.
 */
#include "render/BillboardBatcher.h"

#include <string>

#include "render/FogGlsl.h"
#include "render/RenderView.h"

namespace swarm {
namespace {

// Mode arrives as a float, so it is compared at 0.5 and 1.5 rather than for equality. With own
// axes the size, rotation and aspect in k go unused and the axis vectors alone span the quad. The
// v coordinate is swapped because uv holds the top row first: a bottom corner (y = -0.5) gives a
// mix factor of 0 and so picks iUV.w, the bottom row.
const char* kVertex = R"(
in vec2 aCorner;
in vec4 iCenter;
in vec4 iColor;
in vec4 iParams;
in vec4 iUV;
in vec4 iAxisX;
in vec4 iAxisY;
uniform mat4 uViewProj;
uniform vec4 uViewDepth;  // the view matrix's z row, negated: depth = dot(row, world)
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUV;
out vec2 vTex;
out vec4 vColor;
out float vShape;
out float vDepth;
void main() {
  vec2 k = aCorner * vec2(1.0, iParams.w) * iCenter.w;
  float c = cos(iParams.x), s = sin(iParams.x);
  k = vec2(k.x * c - k.y * s, k.x * s + k.y * c);
  vec3 world;
  if (iParams.z > 1.5) {
    world = iCenter.xyz + iAxisX.xyz * aCorner.x + iAxisY.xyz * aCorner.y;
  } else if (iParams.z > 0.5) {
    world = iCenter.xyz + vec3(k.x, 0.0, k.y);
  } else {
    world = iCenter.xyz + uRight * k.x + uUp * k.y;
  }
  vUV = aCorner * 2.0;
  vTex = vec2(mix(iUV.x, iUV.z, aCorner.x + 0.5), mix(iUV.w, iUV.y, aCorner.y + 0.5));
  vColor = iColor;
  vShape = iParams.y;
  vDepth = dot(uViewDepth, vec4(world, 1.0));
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Shape is tested at half steps, Textured first. vUV runs from -1 to 1, so r is 1 at the middle of
// an edge and about 1.41 in a corner. A soft disc at r = 0.5 gets t = 0.75 and alpha 0.5625. The
// clamp keeps corners at zero, where squaring a negative t would light them up again.
const char* kFragment = R"(
in vec2 vUV;
in vec2 vTex;
in vec4 vColor;
in float vShape;
in float vDepth;
uniform vec3 uFogColor;
uniform float uAdditive;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  float r = length(vUV);
  float a;
  vec3 rgb = vColor.rgb;
  if (vShape > 4.5) {
    // The atlas is premultiplied; undo it for the straight-alpha blend used here.
    vec4 t = texture(uTexture, vTex);
    a = t.a;
    rgb *= t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
  } else if (vShape < 0.5) {
    float t = clamp(1.0 - r * r, 0.0, 1.0);
    a = t * t;
  } else if (vShape < 1.5) {
    a = smoothstep(1.0, 0.55, r);
  } else if (vShape < 2.5) {
    a = smoothstep(0.22, 0.0, abs(r - 0.78));
  } else if (vShape < 3.5) {
    float d = abs(vUV.x) + abs(vUV.y);
    a = pow(clamp(1.0 - d, 0.0, 1.0), 1.5);
  } else {
    a = 1.0;
  }
  a *= vColor.a;
  if (a < 0.004) discard;
  float f = FogAmount(vDepth);
  // Additive light fades out into fog; alpha-blended quads take the fog colour like a mesh.
  vec3 c = mix(mix(rgb, uFogColor, f), rgb, uAdditive);
  fragColor = vec4(c, a * mix(1.0, 1.0 - f, uAdditive));
}
)";

// Blob shadows are the most numerous quads on screen, so they get a program of their own with
// nothing but the disc: fog fades them per vertex, and no fragment is discarded.
const char* kShadowVertex = R"(
in vec2 aCorner;
in vec4 iCenter;
in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uViewDepth;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec4 world = vec4(iCenter.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iCenter.w, 1.0);
  vUV = aCorner * 2.0;
  vColor = vec4(iColor.rgb, iColor.a * (1.0 - FogAmount(dot(uViewDepth, world))));
  gl_Position = uViewProj * world;
}
)";

// Alpha is full out to radius 0.4, half at 0.7 and zero from 1.0 on, so the quad's corners stay
// clear without a discard.
const char* kShadowFragment = R"(
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // A firm core that softens over the outer half: reads as contact, not as a smudge.
  float a = 1.0 - smoothstep(0.4, 1.0, length(vUV));
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace

// GL names stay 0 until Init creates them, so an object whose Init never ran or failed early
// deletes nothing here.
BillboardBatcher::~BillboardBatcher() {
  if (!gl::loaded()) return;
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (quad_) gl::DeleteBuffers(1, &quad_);
  if (instances_) gl::DeleteBuffers(1, &instances_);
}

// Returns false as soon as a program fails to build, before any buffer or vertex array exists.
bool BillboardBatcher::Init(std::string& error) {
  if (!program_.Build("billboard", kVertex, (std::string(kFogGlsl) + kFragment).c_str(),
                      {{0, "aCorner"},
                       {1, "iCenter"},
                       {2, "iColor"},
                       {3, "iParams"},
                       {4, "iUV"},
                       {5, "iAxisX"},
                       {6, "iAxisY"}},
                      error))
    return false;
  // Fog is evaluated in the vertex stage here, so the fog source is put before the vertex shader
  // instead of the fragment shader. Attributes 0 to 2 keep the locations of the main program,
  // which lets both share one vertex array.
  if (!shadowProgram_.Build("shadow", (std::string(kFogGlsl) + kShadowVertex).c_str(),
                            kShadowFragment, {{0, "aCorner"}, {1, "iCenter"}, {2, "iColor"}},
                            error))
    return false;
  // Filled by position: the order must match the members of su_ (viewProj, view, fog).
  su_ = {shadowProgram_.Uniform("uViewProj"), shadowProgram_.Uniform("uViewDepth"),
         shadowProgram_.Uniform("uFog")};
  // Also by position, in the member order of u_; swapping two entries would compile and send
  // values to the wrong uniforms.
  u_ = {program_.Uniform("uViewProj"), program_.Uniform("uViewDepth"), program_.Uniform("uRight"),
        program_.Uniform("uUp"),       program_.Uniform("uFogColor"),  program_.Uniform("uFog"),
        program_.Uniform("uAdditive"), program_.Uniform("uTexture")};
  // Two triangles forming a unit square around the origin, so multiplying by size gives the full
  // width, not a half extent.
  const float corners[12] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f,  0.5f,
                             -0.5f, -0.5f, 0.5f, 0.5f,  -0.5f, 0.5f};
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &quad_);
  gl::GenBuffers(1, &instances_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, quad_);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
  // A divisor of 1 advances these attributes once per quad while the corner advances per vertex.
  // Their pointers are set in Submit, once the instance buffer is bound.
  for (GLuint a = 1; a <= 6; ++a) {
    gl::EnableVertexAttribArray(a);
    gl::VertexAttribDivisor(a, 1);
  }
  gl::BindVertexArray(0);
  return true;
}

// The vectors keep their capacity, so later frames of similar size queue without allocating.
void BillboardBatcher::Clear() {
  for (auto& g : groups_) g.clear();
}

int BillboardBatcher::count() const {
  return static_cast<int>(groups_[0].size() + groups_[1].size() + groups_[2].size());
}

// The uv and axis values are defaults covering the whole texture and unit axes; Sprite overwrites
// them afterwards.
void BillboardBatcher::Push(int group, const Vector3& c, float size, const Color& color,
                            float rotation, Shape shape, float mode, float aspect) {
  groups_[group].push_back({{c.x, c.y, c.z, size},
                            {color.r, color.g, color.b, color.a},
                            {rotation, static_cast<float>(shape), mode, aspect},
                            {0, 0, 1, 1},
                            {1, 0, 0, 0},
                            {0, 1, 0, 0}});
}

void BillboardBatcher::Sprite(BlendMode blend, const Vector3& center, const Vector3& axisX,
                              const Vector3& axisY, const float uv[4], const Color& color) {
  Push(blend == BlendMode::Additive ? kAdditive : kAlpha, center, 1.0f, color, 0.0f,
       Shape::Textured, 2.0f, 1.0f);
  // Patches the instance just pushed, so the group chosen here must be the same as in the call
  // above. The fourth axis components stay 0 and are not read by the shader.
  Instance& i = groups_[blend == BlendMode::Additive ? kAdditive : kAlpha].back();
  for (int k = 0; k < 4; ++k) i.uv[k] = uv[k];
  i.axisX[0] = axisX.x;
  i.axisX[1] = axisX.y;
  i.axisX[2] = axisX.z;
  i.axisY[0] = axisY.x;
  i.axisY[1] = axisY.y;
  i.axisY[2] = axisY.z;
}

void BillboardBatcher::Billboard(BlendMode blend, const Vector3& center, float size,
                                 const Color& color, Shape shape, float rotation, float aspect) {
  Push(blend == BlendMode::Additive ? kAdditive : kAlpha, center, size, color, rotation, shape,
       0.0f, aspect);
}

void BillboardBatcher::Ground(BlendMode blend, const Vector3& center, float size,
                              const Color& color, Shape shape, float rotation) {
  // Soft alpha discs on the ground are shadows: they go under everything blended.
  const bool shadow = blend != BlendMode::Additive && shape == Shape::SoftDisc;
  // An alpha SoftDisc goes to the shadow list and waits for DrawShadows, while an alpha Ring or an
  // additive SoftDisc is left for Draw. The shadow program ignores rotation, which makes no
  // difference to a disc.
  Push(shadow ? kShadow : (blend == BlendMode::Additive ? kAdditive : kAlpha), center, size, color,
       rotation, shape, 1.0f, 1.0f);
}

void BillboardBatcher::DrawGroup(const RenderView& v, int group, BlendMode blend,
                                 const Texture* atlas) {
  const auto& list = groups_[group];
  // An empty list leaves GL state untouched, including blend mode and the program in use.
  if (list.empty()) return;
  float fog[4];
  v.FogUniform(fog);
  if (group == kShadow) {
    shadowProgram_.Use();
    gl::UniformMatrix4fv(su_.viewProj, 1, GL_FALSE, v.viewProjection.m);
    gl::Uniform4fv(su_.view, 1, v.viewDepthRow);
    gl::Uniform4fv(su_.fog, 1, fog);
    Submit(list, blend);
    return;
  }
  program_.Use();
  gl::UniformMatrix4fv(u_.viewProj, 1, GL_FALSE, v.viewProjection.m);
  gl::Uniform4fv(u_.view, 1, v.viewDepthRow);
  gl::Uniform3f(u_.right, v.cameraRight.x, v.cameraRight.y, v.cameraRight.z);
  gl::Uniform3f(u_.up, v.cameraUp.x, v.cameraUp.y, v.cameraUp.z);
  gl::Uniform3f(u_.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
  gl::Uniform4fv(u_.fog, 1, fog);
  // Has to agree with the blend mode given to Submit: additive quads lose alpha in fog, the others
  // shift towards the fog colour.
  gl::Uniform1f(u_.additive, blend == BlendMode::Additive ? 1.0f : 0.0f);
  gl::Uniform1i(u_.texture, 0);
  if (atlas) atlas->Bind(0);
  Submit(list, blend);
}

// Leaves the blend mode and the disabled depth writes in force after the draw.
void BillboardBatcher::Submit(const std::vector<Instance>& list, BlendMode blend) {
  ApplyBlendMode(blend);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
  // Grows with headroom and never shrinks: 1000 quads on an empty buffer reserve 1000 + 500 + 64 =
  // 1564 instances.
  if (list.size() > capacity_) capacity_ = list.size() + list.size() / 2 + 64;
  // Allocating fresh storage lets the driver keep the old contents for draws still in flight,
  // which matters because every list goes through this one buffer.
  gl::BufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(Instance), nullptr, GL_STREAM_DRAW);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, list.size() * sizeof(Instance), list.data());
  const GLsizei stride = sizeof(Instance);
  // Offsets follow the member order of Instance, six groups of four floats at 16 bytes each, 96 in
  // all. Each pointer captures the buffer bound at the time, so the bind above must come first.
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
  gl::VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
  gl::VertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(48));
  gl::VertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(64));
  gl::VertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(80));
  gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(list.size()));
  gl::BindVertexArray(0);
}

void BillboardBatcher::DrawShadows(const RenderView& view) {
  DrawGroup(view, kShadow, BlendMode::Alpha, nullptr);
}

// Alpha quads go before additive ones so that they do not cover the light. Within a list nothing
// is sorted by depth; quads blend in the order they were pushed.
void BillboardBatcher::Draw(const RenderView& view, const Texture* atlas) {
  DrawGroup(view, kAlpha, BlendMode::Alpha, atlas);
  DrawGroup(view, kAdditive, BlendMode::Additive, atlas);
}

}  // namespace swarm
