#include "engine/time/Time.h"

#include <algorithm>

namespace swarm {
namespace {
struct Clock {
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
Clock& clock() {
  static Clock c;
  return c;
}
}  // namespace

float Time::deltaTime() {
  const Clock& c = clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::time() {
  const Clock& c = clock();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().realtime); }
float Time::timeScale() { return clock().timeScale; }
void Time::timeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
void Time::fixedDeltaTime(float step) { clock().fixedDeltaTime = std::max(0.0001f, step); }
float Time::maximumDeltaTime() { return clock().maximumDeltaTime; }
float Time::fixedTime() { return static_cast<float>(clock().fixedTime); }
bool Time::inFixedTimeStep() { return clock().inFixedStep; }
long long Time::frameCount() { return clock().frameCount; }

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

void Time::EndFixedStep() { clock().inFixedStep = false; }

void Time::Reset() { clock() = Clock{}; }

}  // namespace swarm
