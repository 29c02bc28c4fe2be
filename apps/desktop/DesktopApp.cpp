#include "apps/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>

#include "apps/desktop/ContactSheet.h"
#include "apps/desktop/SceneSource.h"
#include "apps/desktop/render/AdCard.h"
#include "apps/desktop/render/AdCardPainter.h"
#include "engine/anim/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/data/NumberText.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildVersion.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/home/GuideTool.h"
#include "game/home/OffLineManager.h"
#include "game/scene/RunSeed.h"
#include "render/Gl.h"
#include "render/Palette.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/SystemFonts.h"

namespace swarm {
namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

KeyCode ToKeyCode(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// The platform settings file: a missing one leaves the built-in defaults (a demo can run from
// anywhere), a broken one stops start-up with the reader's message.
bool ConfigurePlatform(std::string& error) {
  try {
    Platform::Configure(PlatformSettings::Load());
  } catch (const SettingsError& e) {
    bool anyFile = false;
    for (const std::string& p : PlatformSettings::SearchPaths()) {
      std::error_code ec;
      anyFile = anyFile || std::filesystem::is_regular_file(p, ec);
    }
    if (anyFile) {
      error = e.what();
      return false;
    }
    Debug::LogWarning(std::string(e.what()) + "; using the built-in platform settings");
  }
  return true;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// Processor time of the calling thread, or of the whole process (clock). A software GL shades
// vertices and sets up triangles on the thread that draws and fills pixels on its own threads,
// so the two split a frame into its serial share and the parallel fill.
double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}
double ThreadSeconds() {
  return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// The calendar of a check: a fixed day, moving with the engine's (fixed) frame time.
class FrameWallClock : public WallClock {
 public:
  DateTime UtcNow() override {
    return DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc)
        .AddSeconds(static_cast<double>(Time::realtimeSinceStartup()));
  }
  TimeSpan UtcOffset(const DateTime&) override { return TimeSpan::Zero(); }
};

}  // namespace

DesktopApp::DesktopApp() : renderer_(std::make_unique<RenderContext>()) {}

DesktopApp::~DesktopApp() {
  // The scene first (its sounds stop through the mixer), then GL objects while the context
  // still exists, then the devices.
  sceneRenderer_.reset();
  scene_.reset();
  AudioMixer::Install(nullptr);
  renderer_.reset();
  audio_.Close();
  window_.Close();
  if (sdlStarted_) SDL_Quit();
}

bool DesktopApp::Start(const DesktopOptions& o, bool offscreen) {
  options_ = o;
  // Mouse clicks arrive as finger events too, so the desktop drives the game as a phone would.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "swarmblade: cannot start SDL video: %s\n", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  const int w = o.benchRender ? 720 : o.width, h = o.benchRender ? 1280 : o.height;
  std::string error;
  if (!window_.Open(w, h, offscreen, !offscreen, error)) {
    std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
    return false;
  }
  Debug::Log("swarmblade: " + window_.glDescription() +
             (window_.desktopCore() ? ", desktop core profile" : ""));
  std::string warning;
  if (!renderer_->Init(kSystemFonts[0].path, kSystemFonts[0].face, error, warning)) {
    std::fprintf(stderr, "swarmblade: renderer: %s\n", error.c_str());
    return false;
  }
  if (!warning.empty()) Debug::LogWarning(warning);
  for (std::size_t i = 1; i < std::size(kSystemFonts); ++i) {
    warning.clear();
    if (!renderer_->AddFallbackFont(kSystemFonts[i].path, kSystemFonts[i].face, warning))
      Debug::LogWarning(warning);
  }
  if (!ConfigurePlatform(error)) {
    std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
    return false;
  }
  if (!o.ads.empty()) {
    AdScript script;
    auto* local = dynamic_cast<LocalAdMediation*>(&Platform::ads());
    if (local != nullptr && LocalAdMediation::ModeScript(o.ads, script)) local->ScriptEvery(script);
  }
  gl::ReportDevice();

  // Checks and benchmarks never touch the player's stored preferences, and draw the same
  // skill offers every time.
  if (offscreen) {
    PlayerPrefs::UseMemory();
    MakeRunsRepeatable();
    // The calendar moves with the fixed frames from a fixed day, so what the clock shows (the
    // offline countdown) is the same on every check.
    WallClock::Use(std::make_shared<FrameWallClock>());
  } else if (o.replay.empty()) {
    PlayerPrefs::OpenDefault();
  }
  if (!StartTape(o, error)) {
    std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
    return false;
  }
  if (!offscreen) {
    std::string audioError;
    if (!audio_.Open(audioError)) Debug::LogWarning(audioError + "; the game runs without sound");
  }
  AudioMixer::Install(&audio_);

  for (const auto& [key, value] : o.prefs) PlayerPrefs::SetInt(key, value);
  // Checks see a returning player, who has been through the tutorial, unless a --pref says
  // otherwise for a step.
  if (offscreen) GuideTool::MarkAllDone();
  if (o.offlineHours >= 0) {
    PlayerPrefs::SetInt(OffLineManager::kOpenKey, 1);
    PlayerPrefs::SetString(OffLineManager::kLastTimeKey,
                           NumberText::Int(DateTime::Now().AddHours(-o.offlineHours).ToBinary()));
  }
  // Start-up picks the language from the locale, so a chosen column goes in as its locale.
  if (o.language >= 0) Locale::Override(DesktopOptions::LocaleOfColumn(o.language));
  Screen::SetResolution(window_.viewport().width, window_.viewport().height);
  // The recorded positions are pixels of the recorded screen, whatever this window's size.
  if (replaying_) Screen::SetResolution(tape_.screenWidth, tape_.screenHeight);
  if (recording_) {
    tape_.screenWidth = Screen::width();
    tape_.screenHeight = Screen::height();
  }
  scene_ = MakeFrontEndScene(lastFrameSeconds_);
  sceneRenderer_ = std::make_unique<SceneRenderer>(*renderer_);
  if (o.benchRender)
    BuildBenchScene(*scene_);
  else
    BuildStartScene(*scene_, replaying_ ? tape_.level : o.level, o.levelUp, o.show);
  if (!replaying_) AddScriptedTaps(*scene_, o.taps);
  if (o.autoplay) AddAutoPlay(*scene_);
  return true;
}

bool DesktopApp::StartTape(const DesktopOptions& o, std::string& error) {
  if (!o.replay.empty()) {
    if (!InputRecording::Load(o.replay, BuildVersion(), tape_, error)) return false;
    if (tape_.source != "desktop") {
      error = "the replay " + o.replay + " was recorded by the " + tape_.source +
              " front end; play it back with swarmblade-sim replay";
      return false;
    }
    replaying_ = true;
    // The player's own store is never touched by a replay.
    tape_.RestoreStore();
    if (!tape_.locale.empty()) Locale::Override(tape_.locale);
    SeedRun(tape_.seed);
    return true;
  }
  if (o.record.empty()) return true;
  recording_ = true;
  tape_.build = BuildVersion();
  tape_.source = "desktop";
  tape_.seed = o.seedGiven ? o.seed : static_cast<int>(std::time(nullptr));
  tape_.level = o.level;
  tape_.locale = o.language >= 0 ? DesktopOptions::LocaleOfColumn(o.language) : "";
  tape_.frameTime = kFixedFrame;
  tape_.CaptureStore();
  SeedRun(tape_.seed);
  return true;
}

void DesktopApp::Queue(const InputEvent& e) {
  if (replaying_) return;  // only the replay's events play
  Input::Queue(e);
  if (recording_) tape_.events.push_back({tapeFrame_, e});
}

bool DesktopApp::EndTape(int frames) {
  if (!taping()) return true;
  std::printf("scene hash: %016llx\n", static_cast<unsigned long long>(scene_->StateHash()));
  std::fflush(stdout);
  if (!recording_) return true;
  tape_.frames = frames;
  std::string error;
  if (frames > 0 && tape_.Save(options_.record, error)) return true;
  std::fprintf(stderr, "swarmblade: %s\n",
               frames > 0 ? error.c_str() : "no frame was played; nothing to record");
  return false;
}

int DesktopApp::Run(const DesktopOptions& o) {
  const bool offscreen = !o.screenshot.empty() || o.benchRender || !o.contactSheet.empty();
  // A screenshot or benchmark run renders without a display; keep a driver the caller chose.
  if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DesktopOptions started = o;
  if (!o.contactSheet.empty()) {
    started.width = ContactSheet::kCellWidth;
    started.height = ContactSheet::kCellHeight;
  }
  if (!Start(started, offscreen)) return 1;
  if (o.benchRender) return RunBenchmark();
  if (!o.contactSheet.empty()) return RunContactSheet();
  InputPlayback playback(tape_);

  auto last = std::chrono::steady_clock::now();
  int frame = 0;
  bool quit = false;
  while (!quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, quit);
    if (quit) break;
    if (paused_ && !offscreen) {
      // Nothing moves while the game is in the background; wait for the window to come back.
      SDL_WaitEventTimeout(nullptr, 100);
      last = std::chrono::steady_clock::now();
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    // The real frame time as it is: the engine caps long frames itself (maximumDeltaTime).
    // A recorded or replayed run steps at its fixed frame time, so it plays the same again.
    const float dt = replaying_ ? tape_.frameTime
                     : offscreen || o.frames > 0 || recording_
                         ? kFixedFrame
                         : static_cast<float>(Seconds(last, now));
    last = now;
    lastFrameSeconds_ = dt;
    if (replaying_) playback.Queue(frame);
    scene_->Tick(dt);
    tapeFrame_ = frame + 1;
    const bool awake = Screen::sleepTimeout() == SleepTimeout::NeverSleep;
    if (awake != keepAwake_) {
      keepAwake_ = awake;
      if (awake)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    // A long screenshot run (a battle minutes in) draws only its last frames: drawing reads
    // the scene and changes nothing, so the picture is the same, minutes sooner.
    if (o.screenshot.empty() || o.frames - frame <= 2) DrawFrame();
    ++frame;
    if (o.frames > 0 && frame >= o.frames) {
      if (!o.screenshot.empty()) {
        std::string error;
        const RenderContext::Viewport& v = window_.viewport();
        if (!Screenshot::WritePng(o.screenshot, v.x, v.y, v.width, v.height, error)) {
          std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
          scene_->ApplicationQuit();
          return 1;
        }
      }
      quit = true;
    }
    window_.Swap();
    if (Platform::application().quitRequested()) quit = true;
    if (replaying_ && frame >= tape_.frames) quit = true;
  }
  const bool taped = EndTape(frame);
  scene_->ApplicationQuit();
  return taped ? 0 : 1;
}

int DesktopApp::RunContactSheet() {
  auto tick = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      lastFrameSeconds_ = kFixedFrame;
      scene_->Tick(kFixedFrame);
    }
  };
  tick(30);  // the home screen is up and laid out
  auto draw = [this] {
    sceneRenderer_->Draw(*scene_, window_.viewport());
    const RenderContext::Viewport& v = window_.viewport();
    return Screenshot::Read(v.x, v.y, v.width, v.height);
  };
  const RenderContext::Viewport& v = window_.viewport();
  ContactSheet sheet(*scene_, v.width, v.height, draw, tick);
  std::string error;
  const bool written = sheet.Write(options_.contactSheet, error);
  if (!written) std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
  scene_->ApplicationQuit();
  return written ? 0 : 1;
}

void DesktopApp::DrawFrame() {
  sceneRenderer_->Draw(*scene_, window_.viewport());
  const RenderContext::Viewport& v = window_.viewport();
  AdCardPainter::Draw(*renderer_, AdCard::From(Platform::ads().showing(), v.width, v.height));
}

bool DesktopApp::AdCardFinger(const SDL_Event& e) {
  float x = 0, y = 0;
  window_.ToGamePixels(e.tfinger.x, e.tfinger.y, x, y);
  const AdCardFingers::Phase phase = e.type == SDL_FINGERDOWN ? AdCardFingers::Phase::Down
                                     : e.type == SDL_FINGERUP ? AdCardFingers::Phase::Up
                                                              : AdCardFingers::Phase::Move;
  const RenderContext::Viewport& v = window_.viewport();
  return cardFingers_.Take(phase, static_cast<long long>(e.tfinger.fingerId), x, y, v.width,
                           v.height);
}

void DesktopApp::SetPaused(bool paused) {
  // A recorded run plays every frame: a pause would be a frame its replay cannot know of.
  if (paused == paused_ || taping()) return;
  paused_ = paused;
  Platform::application().isPaused(paused);
  scene_->ApplicationPause(paused);
  audio_.Suspend(paused);
}

void DesktopApp::Resized() {
  window_.Refresh();
  if (!replaying_) Screen::SetResolution(window_.viewport().width, window_.viewport().height);
}

void DesktopApp::HandleEvent(const SDL_Event& e, bool& quit) {
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (AdCardFinger(e)) break;
      const long long id = static_cast<long long>(e.tfinger.fingerId);
      const int slot = fingers_.Find(id, e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      float x = 0, y = 0;
      window_.ToGamePixels(e.tfinger.x, e.tfinger.y, x, y);
      const PointerAction action = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                   : e.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
      InputEvent event;
      event.action = action;
      event.x = x;
      event.y = y;
      event.fingerId = slot;
      Queue(event);
      if (e.type == SDL_FINGERUP) fingers_.Release(slot);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      const KeyCode key = ToKeyCode(e.key.keysym.sym);
      InputEvent event;
      event.isKey = true;
      event.key = key;
      event.keyDown = e.type == SDL_KEYDOWN;
      if (key != KeyCode::None) Queue(event);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          Resized();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          Platform::application().isFocused(false);
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          Platform::application().isFocused(true);
          SetPaused(minimised_);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          SetPaused(!focused_);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

int DesktopApp::RunBenchmark() {
  constexpr int kWarmup = 60, kFrames = 300;
  // Two passes over the same moving scene. First as the game loop runs: tick, draw, swap, and
  // the driver rasterises one frame while the next is being built; the time from one frame's
  // end to the next is what the player sees. Then each draw is waited for (glFinish), which
  // gives the whole cost of one frame on its own, and how much of it the drawing thread spends
  // shading vertices and setting up triangles, and all threads together (processor time, which
  // a busy machine does not inflate as it does the wall clock).
  std::vector<double> interval, render, thread;
  interval.reserve(kFrames);
  render.reserve(kFrames);
  thread.reserve(kFrames);
  bool quit = false;
  auto step = [&]() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, quit);
    lastFrameSeconds_ = kFixedFrame;
    scene_->Tick(kFixedFrame);
  };
  auto last = std::chrono::steady_clock::now();
  for (int i = 0; i < kWarmup + kFrames && !quit; ++i) {
    step();
    DrawFrame();
    window_.Swap();
    // Hands the frame to the rasteriser now, as a window system's swap does.
    gl::Flush();
    const auto now = std::chrono::steady_clock::now();
    if (i >= kWarmup) interval.push_back(Seconds(last, now) * 1000.0);
    last = now;
  }
  gl::Finish();
  const double drained = Seconds(last, std::chrono::steady_clock::now()) * 1000.0;
  if (!interval.empty()) interval.back() += drained;
  double intervalSum = 0.0;
  for (double ms : interval) intervalSum += ms;
  const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int i = 0; i < kFrames && !quit; ++i) {
    step();
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = ThreadSeconds();
    DrawFrame();
    gl::Finish();
    const double c2 = ThreadSeconds();
    const auto t2 = std::chrono::steady_clock::now();
    render.push_back(Seconds(t1, t2) * 1000.0);
    thread.push_back((c2 - c1) * 1000.0);
    if (i == kFrames - 1 && !options_.screenshot.empty()) {
      std::string error;
      const RenderContext::Viewport& v = window_.viewport();
      if (!Screenshot::WritePng(options_.screenshot, v.x, v.y, v.width, v.height, error))
        std::fprintf(stderr, "swarmblade: %s\n", error.c_str());
    }
    window_.Swap();
  }
  const double cpuPerFrame =
      render.empty() ? 0.0 : (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000.0 / render.size();
  auto pct = [](std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t i =
        std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5));
    return v[i];
  };
  const SceneRenderer::Counts& c = sceneRenderer_->counts();
  const RenderContext::Stats& s = renderer_->stats();
  std::printf(
      "{\"bench\":\"render\",\"width\":%d,\"height\":%d,\"gl\":\"%s\",\"frames\":%zu,"
      "\"renderers\":%d,\"particles\":%d,\"texts\":%d,\"mesh_instances\":%d,\"billboards\":%d,"
      "\"draw_calls\":%d,\"frame_median_ms\":%.3f,\"frame_p99_ms\":%.3f,\"frame_mean_ms\":%.3f,"
      "\"render_median_ms\":%.3f,\"render_p99_ms\":%.3f,\"render_thread_median_ms\":%.3f,"
      "\"cpu_per_frame_ms\":%.3f}\n",
      window_.viewport().width, window_.viewport().height, window_.glDescription().c_str(),
      interval.size(), c.renderers, c.particles, c.texts, s.meshInstances, s.billboards,
      s.drawCalls, pct(interval, 0.5), pct(interval, 0.99),
      interval.empty() ? 0.0 : intervalSum / interval.size(), pct(render, 0.5), pct(render, 0.99),
      pct(thread, 0.5), cpuPerFrame);
  scene_->ApplicationQuit();
  return 0;
}

}  // namespace swarm
