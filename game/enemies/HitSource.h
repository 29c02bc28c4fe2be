#pragma once

#include <string>

namespace swarm {

// Who is dealing the hit in progress, so the run's record can count kills by skill. A dealer of
// damage names itself for the length of a scope around its TakeDamage calls; a monster that dies
// inside the scope is counted for that source. Scopes nest (the innermost names the source) and
// live on the main thread only.
//
// Sources are catalogue skill IDs (100 and up; the thrown swords count for 100) or one of the
// small codes below for what no catalogue skill fires.
class HitSource {
 public:
  static constexpr int kOther = 0;
  static constexpr int kIce = 1;
  static constexpr int kFire = 2;
  static constexpr int kPoison = 3;
  static constexpr int kThunder = 4;
  static constexpr int kWind = 5;
  static constexpr int kUltimate = 6;
  static constexpr int kThunderSwords = 7;

  explicit HitSource(int source) : previous_(current_) { current_ = source; }
  ~HitSource() { current_ = previous_; }
  HitSource(const HitSource&) = delete;
  HitSource& operator=(const HitSource&) = delete;

  // The source of the hit in progress; kOther outside every scope.
  static int current() { return current_; }
  // "104" for a skill, "ice", "fire", "poison", "thunder", "wind", "ultimate", "thunderSwords"
  // or "other" for the codes.
  static std::string Name(int source);

 private:
  static int current_;
  int previous_;
};

}  // namespace swarm
