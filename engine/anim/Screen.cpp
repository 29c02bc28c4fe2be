/*
 * Holds the screen values the game reads in one process-wide state that starts with headless
 * defaults. Size and full-screen mode change together through SetResolution, while density and
 * sleep timeout have their own setters.
 */
#include "engine/anim/Screen.h"

#include <string>

#include "engine/core/Debug.h"

namespace swarm {
namespace {

struct ScreenState {
  int width = 720;
  int height = 1280;
  bool fullScreen = true;
  float dpi = 320.0f;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& state() {
  static ScreenState s;
  return s;
}

}  // namespace

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}
bool Screen::fullScreen() {
  return state().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  // One bad dimension refuses the whole call: 1080 x 0 leaves width, height and full-screen mode
  // as they were.
  if (width <= 0 || height <= 0) {
    Debug::LogError("Screen.SetResolution: refused size " + std::to_string(width) + " x " +
                    std::to_string(height) + " (both must be positive)");
    return;
  }
  ScreenState& s = state();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}

float Screen::dpi() {
  return state().dpi;
}
void Screen::dpi(float value) {
  // Negative values and NaN both become 0, the value for unknown.
  state().dpi = value > 0.0f ? value : 0.0f;
}
int Screen::sleepTimeout() {
  return state().sleepTimeout;
}
void Screen::sleepTimeout(int value) {
  state().sleepTimeout = value;
}
void Screen::Reset() {
  state() = ScreenState();
}

}  // namespace swarm
