#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {
class Button;
class Scene;
}  // namespace swarm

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
// - at the run's end it takes what the panels offer: when it watches ads and a video is ready,
//   the revive video and the tripled coins; otherwise it lets the revive countdown run out
//   (pressing Home when that is offered) and takes the plain payout.
// - a buff capsule opens its panel by itself: the bot takes the video's reward when it watches
//   ads and one is ready, else it continues (the small reward after the run's first 15 s); it
//   walks onto skill boxes (they pull harder than orbs) and takes the offered skill, twice by
//   video when it watches ads and the offer allows it. A buff explanation page opened by
//   accident is closed.
// It records every skill the hero receives (from cards, combinations and the default weapon) in
// order, with the skill's level right after it arrived, and every capsule and box it opened
// with what it took from it.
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

  explicit AutoBot(Scene& scene, bool watchAds = false) : scene_(scene), watchAds_(watchAds) {}

  // Queues this frame's input.
  void Step();

  const std::vector<Taken>& taken() const { return taken_; }
  // What a capsule or a box gave: the panel ("capsule" or "box"), the skill (0 for a life
  // refill), and the reward ("video", "plain", "nothing").
  struct Buff {
    std::string from;
    int skill = 0;
    std::string reward;
  };
  const std::vector<Buff>& buffs() const { return buffs_; }

  // Score of offering skill `id` to a hero at `level` (from 1, -1 when not owned) with
  // `lifeShare` of its hit points left; the higher the better.
  static int CardScore(int id, int level, float lifeShare);

 private:
  void Record();
  bool HandleLevelUp();
  // The capsule's and the box's panels and the buff explanation page; true when one is on top.
  bool HandleDrops();
  // The revive and settlement panels; true when one of them is on top.
  bool HandleRunEnd();
  // Taps `button` when it is shown and can be pressed; false otherwise.
  bool TapButton(const Button* button);
  void Steer();
  Vector3 SteerDirection() const;
  // Down now, up in the next frame.
  void Tap(const Vector2& at);
  void ThumbDown(const Vector2& at);
  // Lifts the thumb if it is down; true when it was (the frame's pointer event is used).
  bool ThumbUp();

  Scene& scene_;
  bool watchAds_ = false;
  std::vector<Taken> taken_;
  std::vector<Buff> buffs_;
  // The drop panel on top asked for its video already (it stays up until the video ends).
  const void* videoAsked_ = nullptr;
  std::size_t seen_ = 0;
  bool thumbDown_ = false;
  Vector2 thumbOrigin_;
  Vector2 thumbAt_;
  // A tap (a card, the continue tap) waiting for its release in the next frame.
  bool cardPressed_ = false;
  Vector2 cardAt_;
};

}  // namespace swarm::sim
