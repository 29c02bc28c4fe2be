#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace swarm {

// A sprite drawn in the element's rect. The sprite is a name the renderer resolves from its
// atlases ("Skill/icon_fire"); an empty name draws a plain rectangle in the colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::string& sprite() const { return sprite_; }
  void sprite(const std::string& name) { sprite_ = name; }
  Type type() const { return type_; }
  void type(Type value) { type_ = value; }
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod value) { fillMethod_ = value; }
  int fillOrigin() const { return fillOrigin_; }
  void fillOrigin(int value) { fillOrigin_ = value; }
  // Share of the image shown when Filled, clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float value);
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool value) { fillClockwise_ = value; }
  bool fillCenter() const { return fillCenter_; }
  void fillCenter(bool value) { fillCenter_ = value; }
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool value) { preserveAspect_ = value; }

  // Does nothing: sprite pixel sizes live in the renderer's atlases, which the headless engine
  // does not load. Templates give their images explicit sizes.
  void SetNativeSize() override {}
  DrawKind drawKind() const override { return DrawKind::Image; }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace swarm
