#pragma once

#include <cstdint>

#include "render/Gl.h"

namespace swarm {

// A 2D texture, RGBA8 or single-channel R8 (glyph coverage), with linear filtering and clamped
// edges (atlases are padded, so linear filtering never bleeds a neighbour in).
class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  enum class Format { Rgba8, R8 };
  // (Re)creates the texture; `pixels` may be null for a transparent start.
  void Create(int width, int height, const std::uint8_t* pixels, Format format = Format::Rgba8);
  // Uploads a tightly packed block (4 or 1 bytes a pixel, as the format) at (x, y).
  void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
  void Bind(int unit = 0) const;

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::Rgba8;
};

}  // namespace swarm
