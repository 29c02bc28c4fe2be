#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace swarm {

// Reads a rectangle of the current framebuffer (the back buffer, before the swap) and writes it
// to a PNG file, top row first.
class Screenshot {
 public:
  static bool WritePng(const std::string& path, int x, int y, int width, int height,
                       std::string& error);
  // The rectangle as RGBA rows, top row first, alpha opaque.
  static std::vector<std::uint8_t> Read(int x, int y, int width, int height);
  // Writes width x height RGBA pixels (top row first) as a PNG.
  static bool WritePixels(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba, std::string& error);
};

}  // namespace swarm
