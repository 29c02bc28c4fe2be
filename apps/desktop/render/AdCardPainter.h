#pragma once

namespace swarm {

class RenderContext;
struct AdCard;

// Draws an AdCard over the finished frame: a dark cover, the creative's panel with its title,
// the countdown and the progress bar, and the close button. A second canvas pass of its own.
class AdCardPainter {
 public:
  static void Draw(RenderContext& renderer, const AdCard& card);

  AdCardPainter() = delete;
};

}  // namespace swarm
