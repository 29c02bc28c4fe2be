#pragma once

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {

class Text;
class Transform;

// One floating damage or heal number. It stays over the world point of the hit: every frame the
// point (raised by 2) is turned into a screen point again, so the number keeps to its spot
// while the camera moves, and the number rises `add` pixels above it, with progress t growing
// by 2.0 (critical) or 1.8 (ordinary) per second of game time: a critical number lives 0.5 s,
// an ordinary one 1/1.8 s. Its scale follows `curve`(t); in the last part of its life it fades
// from `a` to `b` (the same colour, see-through). A frame that starts with t at 1 ends it, as
// does a frame without a camera.
class Crit : public Component {
 public:
  static constexpr float kCritSpeed = 2.0f;
  static constexpr float kSpeed = 1.8f;
  // The share of its life after which a number starts to fade.
  static constexpr float kFadeFrom = 0.6f;

  // Set with the scene.
  Text* text = nullptr;
  float add1 = 80.0f;   // rise of an ordinary number, pixels
  float add2 = 120.0f;  // rise of a critical number
  AnimationCurve curve{{0.0f, 1.0f}, {1.0f, 1.0f}};

  float add = 0.0f;
  Color a = Color::white();
  Color b = Color::clear();
  Vector3 trans;
  bool isCrit = false;
  float t = 0.0f;

  // Starts the number over `point`'s world position as it is now, in `color`.
  void OnReset(const Transform* point, const Color& color, bool crit);
  void Update() override;

 private:
  void Finish();
  bool finished_ = false;
};

}  // namespace swarm
