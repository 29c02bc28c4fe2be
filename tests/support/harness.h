#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <string>
#include <utility>
#include <vector>
#include "engine/platform/Locale.h"

#include "engine/core/Debug.h"
#include "engine/platform/Locale.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/scene/GameSceneOptions.h"
#include "tests/support/FakeDeviceInfo.h"

namespace swarm {
class GameObject;
class GameRoot;
class ManualWallClock;
class MemoryPrefsBackend;
class Scene;
class WallClock;
}  // namespace swarm

namespace swarm::test {

struct HarnessOptions {
  // Seed of the shared random generator.
  int seed = 1;
  // What every Locale reports ("de_DE", "zh_TW", "ms"); empty keeps the environment's.
  std::string locale = "en_US";
  // What every Locale reports as its system language; unset follows `locale`.
  std::optional<SystemLanguage> systemLanguage;
  // The wall clock's start, local time in `utcOffset`.
  DateTime now{2024, 1, 1, 12, 0, 0, DateTimeKind::Local};
  TimeSpan utcOffset = TimeSpan::Zero();
  // The device service's figures; unset keeps the local device (headless: no graphics memory,
  // which reads as the weakest class).
  std::optional<DeviceProfile> device;
  // The asset folder; empty finds it as the game does ($SWARM_ASSETS, beside the executable...).
  std::string assetRoot;
  // Seconds per frame for Frames and Seconds.
  float frameTime = 1.0f / 60.0f;
  GameSceneOptions scene;
  // A returning player: every tutorial step is marked done before the first frame (a flag the
  // test stored itself is kept). False lets a fresh store walk through the tutorial.
  bool tutorialDone = true;
  // Runs in Boot after the platform is configured and before the scene is built: install fake
  // platform services here (Platform::locale(...), Platform::ads(...)).
  std::function<void()> configure;
};

// Boots the real game scene headless and drives it like a player: frames at a fixed frame
// time, taps on interface elements by scene path, pointer drags, with an in-memory store that a
// test may fill before Boot. One harness per test; it puts the process-wide state (store,
// clock, locale, platform services, game statics, log sink) back when it goes.
//
//   Harness h;
//   h.store().Put("Torvane_Coin_Count", PrefValue::Int(500));
//   h.Boot();                        // built, first frame run: the home panel is on top
//   h.Tap("Canvas/HomePanel(Clone)/button_Start");
//   h.Seconds(2.0f);
class Harness {
 public:
  using Options = HarnessOptions;

  explicit Harness(Options options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Options& options() { return options_; }
  // The in-memory store the game will read; fill it before Boot.
  MemoryPrefsBackend& store() { return *store_; }
  ManualWallClock& clock() { return *clock_; }

  // Builds the scene from the options and runs `frames` frames (the first frame runs every
  // Start, which opens the home panel). Throws what start-up throws (DataError for a missing or
  // malformed table); the half-built scene is then gone.
  void Boot(int frames = 1);
  bool booted() const { return scene_ != nullptr; }

  void Frames(int n);
  // As many frames as `seconds` takes at the frame time (rounded).
  void Seconds(float seconds);

  // Presses the primary pointer on the centre of the interface element at `path`, runs a frame,
  // releases it there and runs a frame: a button's click has fired when this returns. Fails the
  // test (and returns false) when there is no such element or it is inactive.
  bool Tap(const std::string& path);
  // The primary pointer (the first finger) in screen pixels, origin bottom-left; applied at the
  // next frame.
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);

  // The object at "Root/Child/Grandchild", inactive objects included anywhere on the path; null
  // when there is none.
  GameObject* Find(const std::string& path) const;

  Scene& scene() { return *scene_; }
  GameRoot* root() const { return root_; }

  // Engine log lines since the harness was made (stderr stays quiet).
  std::vector<std::pair<LogType, std::string>> logs;
  bool Logged(const std::string& part) const;
  int Count(LogType type) const;

 private:
  Options options_;
  MemoryPrefsBackend* store_ = nullptr;
  std::shared_ptr<ManualWallClock> clock_;
  std::shared_ptr<WallClock> previousClock_;
  std::unique_ptr<Scene> scene_;
  GameRoot* root_ = nullptr;
  Debug::Sink previousSink_;
  bool wasQuiet_ = false;
};

}  // namespace swarm::test
