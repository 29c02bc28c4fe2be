#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {
class Scene;
}

namespace swarm::sim {

// The player of `swarmblade-sim run --bot auto`. Once per frame, before the frame runs, it
// looks at the scene and queues this frame's input:
// - on the battle screen it holds a floating-joystick thumb and steers the hero away from the
//   monsters close by (each monster within kThreatRange pushes by 1/distance², bosses and
//   elites from kBigThreatRange on), towards the
//   nearest orb that is not inside the crowd, and back towards the arena's centre beyond
//   kHomeRange;
// - while the run is frozen (status loading, the review prompt) it lifts the thumb;
// - when the battle screen waits for a tap, it taps once (down, up in the next frame), and
//   then puts the thumb down to steer;
// - on the level-up panel it lifts the thumb and taps one card, chosen by CardScore: a combined
//   skill first, then healing when the hero's life is below half, then one more sword (100), then
//   a skill the hero already owns (the lowest level first, so combinations come sooner), then any
//   new skill, and coins and the life bonus last; ties go to the leftmost card.
// It records every skill the hero receives (from cards, combinations and the default weapon) in
// order, with the skill's level right after it arrived.
class AutoBot {
 public:
  struct Taken {
    int id = 0;
    int level = 0;
  };

  static constexpr float kThreatRange = 9.0f;
  static constexpr float kHomeRange = 30.0f;
  static constexpr float kHomeSoftness = 8.0f;
  static constexpr float kMaxDanger = 4.0f;
  static constexpr float kBigThreatRange = 16.0f;
  static constexpr float kBigThreatWeight = 3.0f;
  static constexpr float kDangerWeight = 3.0f;
  // Each monster within 3 units of an orb counts as this many units more to walk.
  static constexpr float kCrowdCost = 4.0f;
  // Joystick reach, pixels from where the thumb went down: inside the stick's radius on any
  // screen, so the floating base never follows the thumb.
  static constexpr float kStickRadius = 60.0f;

  explicit AutoBot(Scene& scene) : scene_(scene) {}

  // Queues this frame's input.
  void Step();

  const std::vector<Taken>& taken() const { return taken_; }

  // Score of offering skill `id` to a hero at `level` (from 1, -1 when not owned) with
  // `lifeShare` of its hit points left; the higher the better.
  static int CardScore(int id, int level, float lifeShare);

 private:
  void Record();
  bool HandleLevelUp();
  void Steer();
  Vector3 SteerDirection() const;
  // Down now, up in the next frame.
  void Tap(const Vector2& at);
  void ThumbDown(const Vector2& at);
  // Lifts the thumb if it is down; true when it was (the frame's pointer event is used).
  bool ThumbUp();

  Scene& scene_;
  std::vector<Taken> taken_;
  std::size_t seen_ = 0;
  bool thumbDown_ = false;
  Vector2 thumbOrigin_;
  Vector2 thumbAt_;
  // A tap (a card, the continue tap) waiting for its release in the next frame.
  bool cardPressed_ = false;
  Vector2 cardAt_;
};

}  // namespace swarm::sim
