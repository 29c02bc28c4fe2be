/*
 * Runs the real game scene inside a test process and steps it by hand. The constructor swaps in a
 * captured log, a memory store and a manual clock. Boot then resets the process globals, applies
 * the options and builds the scene. After that, input is queued and the game moves on only through
 * Frames, which Seconds and Tap also use. Misuse, such as stepping before Boot, is reported as a
 * test failure rather than a crash.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Locale.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/store/MemoryPrefsBackend.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/home/GuideTool.h"
#include "game/scene/GameScene.h"

namespace swarm::test {
namespace {

// Read and validated once per process: every test boots, and the file never changes under it.
const PlatformSettings& Settings() {
  // Loaded on the first call; if Load throws, the static stays unset and the next call tries
  // again.
  static const PlatformSettings settings = PlatformSettings::Load();
  return settings;
}

// Every frame-loop global back to a new process's state.
void ResetProcessState() {
  GameScene::ResetGameState();
  Time::Reset();
  Input::Reset();
}

}  // namespace

Harness::Harness(Options options) : options_(std::move(options)) {
  wasQuiet_ = Debug::quiet();
  Debug::quiet(true);
  // The sink holds this harness's address, so the destructor has to put the previous one back.
  previousSink_ = Debug::SetSink(
      [this](LogType type, const std::string& line) { logs.emplace_back(type, line); });
  store_ = PlayerPrefs::UseMemory();
  clock_ = std::make_shared<ManualWallClock>(options_.now, options_.utcOffset);
  previousClock_ = WallClock::Use(clock_);
}

Harness::~Harness() {
  // The scene goes first, while the sink, clock and store are still installed, so whatever its
  // teardown logs or reads still reaches them.
  scene_.reset();
  ResetProcessState();
  Locale::Override("");
  Locale::OverrideSystemLanguage(std::nullopt);
  Platform::Reset();
  AssetFiles::SetRoot("");
  WallClock::Use(previousClock_);
  PlayerPrefs::UseMemory();
  Debug::SetSink(previousSink_);
  Debug::quiet(wasQuiet_);
}

void Harness::Boot(int frames) {
  if (scene_) {
    ADD_FAILURE() << "Harness::Boot called twice";
    return;
  }
  ResetProcessState();
  Random::InitState(options_.seed);
  AssetFiles::SetRoot(options_.assetRoot);
  Locale::Override(options_.locale);
  Locale::OverrideSystemLanguage(options_.systemLanguage);
  Platform::Reset();
  Platform::eventLog(EventLog::InMemory());
  Platform::Configure(Settings());
  if (options_.device) Platform::deviceInfo(std::make_shared<FakeDeviceInfo>(*options_.device));
  // Runs after the defaults above, and before Build reads options_.scene, so the hook can still
  // change that too.
  if (options_.configure) options_.configure();

  scene_ = std::make_unique<Scene>("Game");
  scene_->MakeCurrent();
  try {
    root_ = GameScene::Build(*scene_, options_.scene);
  } catch (...) {
    // With scene_ empty again, booted() is false and Frames reports a failure instead of ticking a
    // half-built scene.
    root_ = nullptr;
    scene_.reset();
    throw;
  }
  if (options_.tutorialDone) GuideTool::MarkAllDone();
  Frames(frames);
}

void Harness::Frames(int n) {
  if (!scene_) {
    ADD_FAILURE() << "Harness: step before Boot";
    return;
  }
  for (int i = 0; i < n; ++i) scene_->Tick(options_.frameTime);
}

void Harness::Seconds(float seconds) {
  // Adding 0.5 before the cast rounds to the nearest frame: at 1/60, 0.02 s gives 1.7 and so 1
  // frame, while 0.005 s gives 0.8 and so none.
  Frames(static_cast<int>(seconds / options_.frameTime + 0.5f));
}

bool Harness::Tap(const std::string& path) {
  GameObject* element = Find(path);
  if (element == nullptr) {
    ADD_FAILURE() << "Tap: nothing at \"" << path << "\"";
    return false;
  }
  if (!element->activeInHierarchy()) {
    ADD_FAILURE() << "Tap: \"" << path << "\" is inactive";
    return false;
  }
  // The pointer carries only coordinates, so the element serves just to find the point to press.
  Vector2 centre;
  if (!RectTransformUtility::ScreenCenter(element, centre)) {
    ADD_FAILURE() << "Tap: \"" << path << "\" is not an interface element";
    return false;
  }
  PointerDown(centre.x, centre.y);
  // Keeps press and release in separate ticks.
  Frames(1);
  PointerUp(centre.x, centre.y);
  Frames(1);
  return true;
}

void Harness::PointerDown(float x, float y) {
  Input::QueuePointerDown(x, y);
}
void Harness::PointerMove(float x, float y) {
  Input::QueuePointerMove(x, y);
}
void Harness::PointerUp(float x, float y) {
  Input::QueuePointerUp(x, y);
}

GameObject* Harness::Find(const std::string& path) const {
  if (!scene_ || path.empty()) return nullptr;
  // "Canvas/HomePanel(Clone)/button_Start" splits into the root name "Canvas" and the remainder,
  // which is searched below that root. Without a slash, the whole path is the root name.
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (Transform* root : scene_->roots()) {
    GameObject* go = root->gameObject();
    if (go->destroyed() || go->name() != first) continue;
    if (slash == std::string::npos) return go;
    // A miss moves on to the next root, since several may share a name.
    if (Transform* found = root->Find(path.substr(slash + 1))) return found->gameObject();
  }
  return nullptr;
}

bool Harness::Logged(const std::string& part) const {
  for (const auto& line : logs)
    if (line.second.find(part) != std::string::npos) return true;
  return false;
}

int Harness::Count(LogType type) const {
  int n = 0;
  for (const auto& line : logs) n += line.first == type;
  return n;
}

}  // namespace swarm::test
