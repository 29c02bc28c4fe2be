#pragma once

namespace swarm {

namespace detail {
// The clock behind Time, open here so that the reads every frame makes by the thousand are
// inline.
struct TimeClock {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  double fixedTime = 0.0;
  bool inFixedStep = false;
  long long frameCount = 0;
};
extern TimeClock gTimeClock;
}  // namespace detail

// Engine time, advanced once per frame by the frame loop (see engine/core/FrameOrder.h).
// Scaled time is what gameplay uses; unscaled time keeps running while timeScale is 0.
class Time {
 public:
  // Scaled frame time: min(real frame time, maximumDeltaTime) × timeScale.
  // Inside FixedUpdate it reads the fixed step, as game code expects.
  static float deltaTime() {
    const detail::TimeClock& c = detail::gTimeClock;
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
  }
  // Real frame time, capped at maximumDeltaTime, ignoring timeScale.
  static float unscaledDeltaTime() { return detail::gTimeClock.unscaledDeltaTime; }
  // Scaled seconds since the scene started (only advances while timeScale > 0).
  static float time() {
    const detail::TimeClock& c = detail::gTimeClock;
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
  }
  // Unscaled seconds since the scene started.
  static float unscaledTime();
  // Real seconds since the application started (front ends feed wall frame time).
  static float realtimeSinceStartup();
  static float timeScale() { return detail::gTimeClock.timeScale; }
  static void timeScale(float scale);  // negative values are clamped to 0
  static float fixedDeltaTime();       // 0.02 s
  static void fixedDeltaTime(float step);
  static float maximumDeltaTime();  // 1/3 s
  static float fixedTime();         // scaled time at the current fixed step
  static bool inFixedTimeStep() { return detail::gTimeClock.inFixedStep; }
  static long long frameCount() { return detail::gTimeClock.frameCount; }

  // Frame loop only: start a new frame with the real elapsed seconds.
  static void BeginFrame(float realSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Restore everything to the start state (new scene, or a test).
  static void Reset();
};

}  // namespace swarm
