#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace swarm {

// A whole texture (by name, resolved by the renderer: a video frame, a render target) drawn
// in the element's rect, sampling `uvRect` of it.
class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void texture(const std::string& name) { texture_ = name; }
  const Rect& uvRect() const { return uvRect_; }
  void uvRect(const Rect& value) { uvRect_ = value; }
  DrawKind drawKind() const override { return DrawKind::RawImage; }

 private:
  std::string texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace swarm
