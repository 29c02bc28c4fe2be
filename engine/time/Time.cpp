/*
 * Advances the single global clock that Time's inline readers share. BeginFrame moves the real,
 * unscaled and scaled totals on; BeginFixedStep and EndFixedStep bracket a fixed step, during
 * which deltaTime and time read the fixed values.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace swarm {

// Initialised at compile time, so other static initialisers can already read it.
constinit detail::TimeClock detail::gTimeClock;

namespace {
using Clock = detail::TimeClock;
Clock& clock() {
  return detail::gTimeClock;
}
}  // namespace

float Time::unscaledTime() {
  return static_cast<float>(clock().unscaledTime);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(clock().realtime);
}
void Time::timeScale(float scale) {
  clock().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
  return clock().fixedDeltaTime;
}
void Time::fixedDeltaTime(float step) {
  clock().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::maximumDeltaTime() {
  return clock().maximumDeltaTime;
}
float Time::fixedTime() {
  return static_cast<float>(clock().fixedTime);
}

// With 0.5 s real time and timeScale 2, realtime gains 0.5, unscaledTime the capped 1/3 and time
// 2/3.
void Time::BeginFrame(float realSeconds) {
  Clock& c = clock();
  realSeconds = std::max(0.0f, realSeconds);
  c.realtime += realSeconds;
  c.unscaledDeltaTime = std::min(realSeconds, c.maximumDeltaTime);
  c.deltaTime = c.unscaledDeltaTime * c.timeScale;
  c.unscaledTime += c.unscaledDeltaTime;
  c.time += c.deltaTime;
  ++c.frameCount;
}

void Time::BeginFixedStep() {
  Clock& c = clock();
  c.fixedTime += c.fixedDeltaTime;
  c.inFixedStep = true;
}

void Time::EndFixedStep() {
  clock().inFixedStep = false;
}

void Time::Reset() {
  clock() = Clock{};
}

}  // namespace swarm
