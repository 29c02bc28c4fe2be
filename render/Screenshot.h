#pragma once

#include <string>

namespace swarm {

// Reads a rectangle of the current framebuffer (the back buffer, before the swap) and writes it
// to a PNG file, top row first.
class Screenshot {
 public:
  static bool WritePng(const std::string& path, int x, int y, int width, int height,
                       std::string& error);
};

}  // namespace swarm
