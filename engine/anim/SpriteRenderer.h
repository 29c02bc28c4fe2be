#pragma once

#include <string>

#include "engine/anim/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace swarm {

// A flat picture in the world: a sprite name the front end resolves from its atlases, drawn as
// a quad of `size` world units centred on the object, tinted by `color`. A billboard turns to
// face the camera; otherwise the quad lies in the object's XY plane.
class SpriteRenderer : public Renderer {
 public:
  ~SpriteRenderer() override { Unregister(); }
  RendererKind rendererKind() const override { return RendererKind::Sprite; }

  const std::string& sprite() const { return sprite_; }
  void sprite(const std::string& name) { sprite_ = name; }
  const Color& color() const { return color_; }
  void color(const Color& value) { color_ = value; }
  const Vector2& size() const { return size_; }
  void size(const Vector2& value) { size_ = value; }
  bool flipX() const { return flipX_; }
  void flipX(bool value) { flipX_ = value; }
  bool flipY() const { return flipY_; }
  void flipY(bool value) { flipY_ = value; }
  bool billboard() const { return billboard_; }
  void billboard(bool value) { billboard_ = value; }

  Bounds bounds() const override;

 private:
  std::string sprite_;
  Color color_ = Color::white();
  Vector2 size_{1.0f, 1.0f};
  bool flipX_ = false;
  bool flipY_ = false;
  bool billboard_ = true;
};

}  // namespace swarm
