/*
 * Turns 2D shapes into one vertex array plus a list of draw commands, then sends both to the GPU
 * in a single upload. Begin resets the frame, the shape calls end in Polygon, and Current decides
 * whether a shape extends the last command or starts a new one. Flush replays the commands in
 * order, changing texture, program, sampler or scissor only as needed. Textures are kept as plain
 * pointers, so they must stay alive until Flush returns.
 */
#include "render/CanvasBatcher.h"

#include <cmath>
#include <utility>
#include <vector>

#include "render/Texture.h"

namespace swarm {
namespace {

// Maps pixels to clip space: x = 200 on a screen 800 wide gives 200 / 800 * 2 - 1 = -0.5. There is
// no y flip, as both spaces have y pointing up.
const char* kVertex = R"(
in vec2 aPos;
in vec2 aUV;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Texture times premultiplied vertex colour and nothing else: the shortest fragment program a
// software rasteriser can be given, since the canvas covers much of the screen with text.
const char* kFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUV) * vColor;
}
)";

// Coverage textures (R8) read as white with that alpha.
const char* kCoverageFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUV).r * vColor;
}
)";

// Clamps first, since converting an out-of-range float to a byte is undefined, then rounds to
// nearest: 0.5 becomes 128.
std::uint8_t Byte(float v) {
  v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

CanvasBatcher::~CanvasBatcher() {
  if (!gl::loaded()) return;
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
  if (buffer_) gl::DeleteBuffers(1, &buffer_);
  if (nearest_) gl::DeleteSamplers(1, &nearest_);
}

bool CanvasBatcher::Init(std::string& error) {
  const std::vector<std::pair<unsigned, const char*>> attributes = {
      {0, "aPos"}, {1, "aUV"}, {2, "aColor"}};
  // Index 0 is the colour program and 1 the coverage program; Flush selects by the same numbers.
  // Sharing the attribute list lets one vertex array serve both.
  for (int k = 0; k < 2; ++k) {
    Program& p = programs_[k];
    if (!p.program.Build(k ? "canvas coverage" : "canvas", kVertex,
                         k ? kCoverageFragment : kFragment, attributes, error))
      return false;
    p.screen = p.program.Uniform("uScreen");
    p.texture = p.program.Uniform("uTexture");
  }
  // A bound sampler object overrides the texture's own filtering, so one texture can serve exact
  // and scaled shapes without its parameters being changed.
  gl::GenSamplers(1, &nearest_);
  gl::SamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::SamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::SamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::SamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(Vertex);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  gl::EnableVertexAttribArray(2);
  // The colour is four bytes after four floats, normalised so that 255 reads as 1.0 in the shader.
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
  gl::BindVertexArray(0);
  return true;
}

// Sizes below 1 are raised to 1 because the vertex shader divides by them. Any clip left from the
// previous frame is dropped.
void CanvasBatcher::Begin(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  vertices_.clear();
  commands_.clear();
  clipped_ = false;
  drawCalls_ = 0;
}

// Only the last command is a candidate for merging, which preserves paint order: textures A, B, A
// give three commands, not two.
CanvasBatcher::Command& CanvasBatcher::Current(const Texture* texture, bool exact) {
  if (!commands_.empty()) {
    Command& c = commands_.back();
    // Rectangles are compared only while clipping, as clip_ keeps its old values after Unclip.
    const bool sameClip =
        c.clipped == clipped_ && (!clipped_ || (c.clip[0] == clip_[0] && c.clip[1] == clip_[1] &&
                                                c.clip[2] == clip_[2] && c.clip[3] == clip_[3]));
    if (c.texture == texture && sameClip && c.exact == exact) return c;
  }
  // The command starts at the current end of vertices_, so it must be obtained before the shape's
  // vertices are added.
  commands_.push_back({texture,
                       static_cast<int>(vertices_.size()),
                       0,
                       clipped_,
                       {clip_[0], clip_[1], clip_[2], clip_[3]},
                       exact});
  return commands_.back();
}

void CanvasBatcher::Polygon(const Texture* texture, const Vector2* p, const Vector2* uv, int count,
                            const Color& color, bool exact) {
  // Too few points, no texture or no opacity adds nothing, and leaves the command list as it was.
  if (count < 3 || !texture || color.a <= 0.0f) return;
  Command& cmd = Current(texture, exact);
  // Premultiplied here once rather than per pixel.
  const std::uint8_t r = Byte(color.r * color.a), g = Byte(color.g * color.a),
                     b = Byte(color.b * color.a), a = Byte(color.a);
  // Fans out from point 0, giving count - 2 triangles: four points become (0, 1, 2) and (0, 2, 3),
  // six vertices.
  for (int i = 1; i + 1 < count; ++i) {
    for (int k : {0, i, i + 1}) vertices_.push_back({p[k].x, p[k].y, uv[k].x, uv[k].y, r, g, b, a});
    cmd.count += 3;
  }
}

void CanvasBatcher::Quad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                         const Color& color, bool exact) {
  Polygon(texture, corners, uvs, 4, color, exact);
}

void CanvasBatcher::Rect(const Texture* texture, float x0, float y0, float x1, float y1, float u0,
                         float v0, float u1, float v1, const Color& color) {
  const Vector2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Polygon(texture, p, uv, 4, color);
}

void CanvasBatcher::Clip(float x0, float y0, float x1, float y1) {
  clipped_ = true;
  clip_[0] = static_cast<int>(std::floor(x0));
  clip_[1] = static_cast<int>(std::floor(y0));
  clip_[2] = static_cast<int>(std::ceil(x1)) - clip_[0];
  clip_[3] = static_cast<int>(std::ceil(y1)) - clip_[1];
  // glScissor rejects negative sizes, so an inverted rectangle becomes an empty one that hides
  // everything.
  if (clip_[2] < 0) clip_[2] = 0;
  if (clip_[3] < 0) clip_[3] = 0;
}

void CanvasBatcher::Unclip() {
  clipped_ = false;
}

// Keeps the queued shapes, which only Begin clears. When it draws, depth test and culling are left
// off and blending on, so a later 3D pass has to set its own state.
void CanvasBatcher::Flush(int viewportX, int viewportY) {
  if (vertices_.empty()) return;
  // Uniforms belong to a program, so both get theirs before the loop starts switching between
  // them.
  for (Program& p : programs_) {
    p.program.Use();
    gl::Uniform2f(p.screen, static_cast<float>(width_), static_cast<float>(height_));
    gl::Uniform1i(p.texture, 0);
  }
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // Premultiplied "over" for alpha too: the frame is cleared opaque, so its alpha stays 1, and
  // one blend function for all channels is the rasteriser's plainest case.
  gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (vertices_.size() > capacity_) capacity_ = vertices_.size() + vertices_.size() / 2 + 1024;
  gl::BufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, vertices_.size() * sizeof(Vertex), vertices_.data());
  // These track what the loop has set so far. Queued textures are never null, so the first command
  // always binds its texture and selects a program.
  const Texture* bound = nullptr;
  int program = -1;
  bool scissor = false, nearest = false;
  for (const Command& c : commands_) {
    if (c.count == 0) continue;
    if (c.exact != nearest) {
      gl::BindSampler(0, c.exact ? nearest_ : 0);
      nearest = c.exact;
    }
    if (c.texture != bound) {
      c.texture->Bind(0);
      bound = c.texture;
      // The program depends on the texture's format alone, so it needs checking only when the
      // texture changes.
      const int wanted = c.texture->format() == Texture::Format::R8 ? 1 : 0;
      if (wanted != program) programs_[wanted].program.Use();
      program = wanted;
    }
    if (c.clipped) {
      if (!scissor) gl::Enable(GL_SCISSOR_TEST);
      scissor = true;
      // Scissor works in window pixels, so the viewport origin is added: a clip at x = 10 in a
      // viewport starting at 100 lands on 110.
      gl::Scissor(viewportX + c.clip[0], viewportY + c.clip[1], c.clip[2], c.clip[3]);
    } else if (scissor) {
      gl::Disable(GL_SCISSOR_TEST);
      scissor = false;
    }
    gl::DrawArrays(GL_TRIANGLES, c.first, c.count);
    ++drawCalls_;
  }
  // Undone for whoever draws next: a scissor left on would crop it, and the nearest sampler would
  // override filtering for any texture on unit 0, which the billboards use too.
  if (scissor) gl::Disable(GL_SCISSOR_TEST);
  if (nearest) gl::BindSampler(0, 0);
  gl::BindVertexArray(0);
}

}  // namespace swarm
