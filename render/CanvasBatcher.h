#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "render/Gl.h"
#include "render/ShaderProgram.h"

namespace swarm {

class Texture;

// The 2D pass: textured, coloured triangles in pixels of the game viewport (origin bottom-left,
// y up, as screen positions are given). Consecutive shapes with the same texture and clip share
// one draw. Textures hold premultiplied colour; coverage (R8) textures are read as white with
// alpha (text), through a program of their own so neither pays for the other per pixel.
class CanvasBatcher {
 public:
  CanvasBatcher() = default;
  ~CanvasBatcher();
  CanvasBatcher(const CanvasBatcher&) = delete;
  CanvasBatcher& operator=(const CanvasBatcher&) = delete;

  bool Init(std::string& error);
  // Starts a frame for a viewport of width x height pixels.
  void Begin(int width, int height);
  // A convex polygon (fan from the first point) with per-point texture coordinates. `exact`
  // promises that texels land 1:1 on whole pixels (unscaled, pixel-snapped text): such shapes
  // are sampled nearest, which gives the same pixels as linear filtering for less work.
  void Polygon(const Texture* texture, const Vector2* points, const Vector2* uvs, int count,
               const Color& color, bool exact = false);
  // A quad: corners in order bottom-left, bottom-right, top-right, top-left.
  void Quad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
            const Color& color, bool exact = false);
  // Axis-aligned rectangle with a uv rectangle (u0, v0 at x0, y0).
  void Rect(const Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
            float u1, float v1, const Color& color);
  // Later shapes are clipped to this rectangle (viewport pixels); Unclip ends it.
  void Clip(float x0, float y0, float x1, float y1);
  void Unclip();
  // Sends everything to the GPU; `viewportX/Y` place the game viewport in the drawable for the
  // scissor rectangles.
  void Flush(int viewportX, int viewportY);

  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
  };
  // This frame's triangles so far, three vertices each.
  const std::vector<Vertex>& vertices() const { return vertices_; }
  int drawCalls() const { return drawCalls_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

 private:
  struct Command {
    const Texture* texture;
    int first;
    int count;
    bool clipped;
    int clip[4];
    bool exact;
  };
  Command& Current(const Texture* texture, bool exact);

  struct Program {
    ShaderProgram program;
    GLint screen = -1, texture = -1;
  };
  Program programs_[2];  // colour textures, coverage textures
  GLuint buffer_ = 0;
  GLuint vao_ = 0;
  GLuint nearest_ = 0;  // sampler object for exact shapes
  std::size_t capacity_ = 0;
  int width_ = 1, height_ = 1;
  bool clipped_ = false;
  int clip_[4] = {0, 0, 0, 0};
  std::vector<Vertex> vertices_;
  std::vector<Command> commands_;
  int drawCalls_ = 0;
};

}  // namespace swarm
