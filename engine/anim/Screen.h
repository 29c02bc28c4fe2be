#pragma once

namespace swarm {

// Values for Screen::sleepTimeout.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The device screen as the game sees it. Headless it is a 720 x 1280 portrait screen; the front
// end reports the real drawable size with SetResolution whenever the window changes.
class Screen {
 public:
  // Pixels; always at least 1.
  static int width();
  static int height();
  // Non-positive sizes are refused with a logged error and the current size is kept.
  static void SetResolution(int width, int height, bool fullScreen = true);
  static bool fullScreen();
  // Pixels per inch (headless: 320, a typical phone); 0 would mean unknown.
  static float dpi();
  static void dpi(float value);
  // Seconds of inactivity before the device dims, or a SleepTimeout value. The front end keeps
  // the display awake while it is SleepTimeout::NeverSleep.
  static int sleepTimeout();
  static void sleepTimeout(int value);
  // Back to the headless defaults (tests, a new session).
  static void Reset();
};

}  // namespace swarm
