#pragma once

namespace swarm {

// Engine time, advanced once per frame by the frame loop (see engine/core/FrameOrder.h).
// Scaled time is what gameplay uses; unscaled time keeps running while timeScale is 0.
class Time {
 public:
  // Scaled frame time: min(real frame time, maximumDeltaTime) × timeScale.
  // Inside FixedUpdate it reads the fixed step, as game code expects.
  static float deltaTime();
  // Real frame time, capped at maximumDeltaTime, ignoring timeScale.
  static float unscaledDeltaTime();
  // Scaled seconds since the scene started (only advances while timeScale > 0).
  static float time();
  // Unscaled seconds since the scene started.
  static float unscaledTime();
  // Real seconds since the application started (front ends feed wall frame time).
  static float realtimeSinceStartup();
  static float timeScale();
  static void timeScale(float scale);  // negative values are clamped to 0
  static float fixedDeltaTime();       // 0.02 s
  static void fixedDeltaTime(float step);
  static float maximumDeltaTime();     // 1/3 s
  static float fixedTime();            // scaled time at the current fixed step
  static bool inFixedTimeStep();
  static long long frameCount();

  // Frame loop only: start a new frame with the real elapsed seconds.
  static void BeginFrame(float realSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Restore everything to the start state (new scene, or a test).
  static void Reset();
};

}  // namespace swarm
