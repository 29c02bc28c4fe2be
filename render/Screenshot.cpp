/*
 * Copies a rectangle of the framebuffer into memory, turns it into top-down opaque RGBA rows and
 * encodes it as a PNG. WritePng checks the size, then passes the result of Read on to WritePixels,
 * which can also be called alone with pixels from elsewhere. Read does no size check of its own.
 */
#include "render/Screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "render/Gl.h"

#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace swarm {

std::vector<std::uint8_t> Screenshot::Read(int x, int y, int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(row * height);
  // Rows are packed without padding, matching the stride in `row`. This is GL state and stays set
  // afterwards.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up; PNG rows top-down. Alpha is forced opaque for viewers.
  std::vector<std::uint8_t> flipped(pixels.size());
  // With height 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
  for (int r = 0; r < height; ++r)
    std::memcpy(&flipped[r * row], &pixels[(height - 1 - r) * row], row);
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

bool Screenshot::WritePixels(const std::string& path, int width, int height,
                             const std::vector<std::uint8_t>& rgba, std::string& error) {
  // Widening before multiplying keeps a large area from overflowing int. A longer buffer is
  // accepted; its extra bytes are ignored.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    error = "screenshot area is empty";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write PNG " + path;
    return false;
  }
  return true;
}

bool Screenshot::WritePng(const std::string& path, int x, int y, int width, int height,
                          std::string& error) {
  // Must precede Read, where a negative size would turn into a huge allocation.
  if (width <= 0 || height <= 0) {
    error = "screenshot area is empty";
    return false;
  }
  return WritePixels(path, width, height, Read(x, y, width, height), error);
}

}  // namespace swarm
