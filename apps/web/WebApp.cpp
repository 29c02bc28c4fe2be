#include "apps/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/SceneSource.h"
#include "apps/desktop/render/AdCard.h"
#include "apps/desktop/render/AdCardPainter.h"
#include "apps/web/WebDataFolder.h"
#include "engine/anim/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/SettingsError.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/devtools/StateReport.h"
#include "game/home/GuideTool.h"
#include "render/Gl.h"
#include "render/SceneRenderer.h"

namespace swarm {
namespace {

constexpr const char* kCanvas = "#canvas";
// The desktop's fonts cut down to what the game's texts use, packed with the page: the primary
// one, then the fallbacks for the scripts it lacks.
constexpr const char* kFontPath = "/fonts/game.ttf";
constexpr const char* kFallbackFonts[] = {"/fonts/thai.ttf", "/fonts/khmer.ttf"};
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr int kBenchWidth = 405, kBenchHeight = 720, kBenchWarmup = 60, kBenchFrames = 300;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// clang-format off
// The page's loading screen turns into the message, so a player sees why nothing plays.
EM_JS(void, swarm_page_failed, (const char* message), {
  const text = UTF8ToString(message);
  console.error("swarmblade: " + text);
  if (Module.showFailure) Module.showFailure(text);
});
EM_JS(void, swarm_page_ready, (), {
  if (Module.showReady) Module.showReady();
});
// clang-format on

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* app) {
  static_cast<WebApp*>(app)->VisibilityChanged(e->hidden);
  return EM_FALSE;
}
EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* app) {
  static_cast<WebApp*>(app)->FocusChanged(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}
const char* OnUnload(int, const void*, void* app) {
  static_cast<WebApp*>(app)->PageClosing();
  return nullptr;  // no "leave this page?" question
}
EM_BOOL OnContextLost(int, const void*, void* app) {
  static_cast<WebApp*>(app)->ContextLost();
  return EM_TRUE;  // the browser may then restore it
}
EM_BOOL OnContextRestored(int, const void*, void* app) {
  static_cast<WebApp*>(app)->ContextRestored();
  return EM_TRUE;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))];
}

}  // namespace

struct WebApp::BenchTimes {
  std::vector<double> interval;  // from one animation frame to the next
  std::vector<double> work;      // one frame's tick and draw, waited for to its end
  double last = 0.0;
};

WebApp::WebApp() : input_(canvas_, [this] { audio_.Unlock(); }) {}

WebApp::~WebApp() {
  sceneRenderer_.reset();
  if (scene_) scene_->ApplicationQuit();
  scene_.reset();
  AudioMixer::Install(nullptr);
  renderer_.reset();
}

bool WebApp::StartRenderer(std::string& error) {
  renderer_ = std::make_unique<RenderContext>();
  std::string warning;
  if (!renderer_->Init(kFontPath, 0, error, warning)) return false;
  for (const char* path : kFallbackFonts) renderer_->AddFallbackFont(path, 0, warning);
  if (!warning.empty()) Debug::LogWarning(warning);
  sceneRenderer_ = std::make_unique<SceneRenderer>(*renderer_);
  return true;
}

bool WebApp::Start(const WebOptions& o) {
  options_ = o;
  held_ = o.test && o.hold;
  std::string error;
  const bool bench = o.benchRender;
  if (!canvas_.Open(kCanvas, error, bench ? kBenchWidth : 0, bench ? kBenchHeight : 0) ||
      !StartRenderer(error)) {
    swarm_page_failed(error.c_str());
    return false;
  }
  Debug::Log("swarmblade: " + canvas_.glDescription());
  try {
    Platform::Configure(PlatformSettings::Load());
  } catch (const SettingsError& e) {
    swarm_page_failed(e.what());
    return false;
  }
  gl::ReportDevice();

  // Benchmarks never touch the player's stored preferences; a check may ask for the same.
  if (bench || o.memoryStore)
    PlayerPrefs::UseMemory();
  else
    PlayerPrefs::OpenDefault();
  // Checks see the same skill offers every time, as the desktop's screenshots do; on a store of
  // their own they see, as those do, a returning player who has been through the tutorial.
  if (o.test) MakeRunsRepeatable();
  if (o.test && o.memoryStore) GuideTool::MarkAllDone();
  AudioMixer::Install(&audio_);
  input_.Install(kCanvas);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocus);
  emscripten_set_beforeunload_callback(this, OnUnload);
  emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, OnContextRestored);

  Screen::SetResolution(canvas_.viewport().width, canvas_.viewport().height);
  scene_ = MakeFrontEndScene(lastFrameSeconds_);
  try {
    if (bench) {
      BuildBenchScene(*scene_);
      bench_ = std::make_unique<BenchTimes>();
    } else {
      BuildStartScene(*scene_, o.level);
    }
  } catch (const std::exception& e) {
    swarm_page_failed(e.what());
    return false;
  }
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
    VisibilityChanged(visibility.hidden);
  swarm_page_ready();
  return true;
}

void WebApp::Step(float seconds) {
  lastFrameSeconds_ = seconds;
  scene_->Tick(seconds);
}

void WebApp::Draw() {
  if (contextLost_ || !sceneRenderer_) return;
  const RenderContext::Viewport& v = canvas_.viewport();
  sceneRenderer_->Draw(*scene_, v);
  AdCardPainter::Draw(*renderer_, AdCard::From(Platform::ads().showing(), v.width, v.height));
}

void WebApp::Frame() {
  if (!scene_) return;
  if (canvas_.Refresh()) Screen::SetResolution(canvas_.viewport().width, canvas_.viewport().height);
  if (bench_) {
    BenchFrame();
    return;
  }
  const double now = NowMs();
  if (paused_) {
    lastFrame_ = now;
    return;
  }
  // The real frame time as it is (the engine caps long frames itself); a fixed step in test
  // mode, so a check sees the same frames whatever the machine's speed.
  const float dt = options_.test || lastFrame_ == 0.0
                       ? kFixedFrame
                       : static_cast<float>((now - lastFrame_) / 1000.0);
  lastFrame_ = now;
  if (!held_) Step(dt);
  Draw();
  WebDataFolder::SaveWhenDue(now);
  if (Platform::application().quitRequested()) {
    // A page cannot close itself: the game ends as on the desktop and the last frame stays.
    scene_->ApplicationQuit();
    emscripten_cancel_main_loop();
  }
}

void WebApp::Advance(int frames) {
  for (int i = 0; i < frames; ++i) Step(kFixedFrame);
  Draw();
}

void WebApp::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Platform::application().isPaused(paused);
  scene_->ApplicationPause(paused);
  audio_.Suspend(paused);
  // The page may be ended while hidden without any further event: what was written goes to the
  // browser's storage now.
  if (paused) {
    PlayerPrefs::Save();
    WebDataFolder::Save();
  }
}

void WebApp::VisibilityChanged(bool hidden) {
  hidden_ = hidden;
  if (scene_) SetPaused(hidden_ || !focused_);
}

void WebApp::FocusChanged(bool focused) {
  focused_ = focused;
  Platform::application().isFocused(focused);
  if (scene_) SetPaused(hidden_ || !focused_);
}

void WebApp::PageClosing() {
  PlayerPrefs::Save();
  // Begun only: the browser may end the page before the save is through (the hidden page's
  // save before it is the one to count on).
  WebDataFolder::Save();
}

void WebApp::ContextLost() {
  // Every GL object is gone with the context; they are made again when it comes back.
  contextLost_ = true;
  gl::Unload();
}

void WebApp::ContextRestored() {
  sceneRenderer_.reset();
  renderer_.reset();
  std::string error;
  if (!gl::Load(reinterpret_cast<gl::ProcLoader>(emscripten_webgl_get_proc_address), error) ||
      !StartRenderer(error)) {
    swarm_page_failed(("the graphics came back broken: " + error).c_str());
    return;
  }
  contextLost_ = false;
}

void WebApp::BenchFrame() {
  // Two passes over the same moving scene, as the desktop's: first as the game runs, where the
  // browser draws one frame while the next is made and the interval between animation frames is
  // what the player sees; then each frame waited for to its end (a browser's finish() returns
  // before the drawing is done; reading a pixel back waits for it).
  BenchTimes& b = *bench_;
  const double start = NowMs();
  const bool waited = benchFrame_ >= kBenchWarmup + kBenchFrames;
  if (benchFrame_ > kBenchWarmup && !waited) b.interval.push_back(start - b.last);
  b.last = start;
  Step(kFixedFrame);
  Draw();
  if (waited) {
    unsigned char pixel[4];
    gl::ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    b.work.push_back(NowMs() - start);
  }
  if (++benchFrame_ < kBenchWarmup + 2 * kBenchFrames) return;
  const SceneRenderer::Counts& c = sceneRenderer_->counts();
  const RenderContext::Stats& s = renderer_->stats();
  nlohmann::ordered_json out;
  out["bench"] = "render";
  out["width"] = canvas_.viewport().width;
  out["height"] = canvas_.viewport().height;
  out["gl"] = canvas_.glDescription();
  out["frames"] = b.interval.size();
  out["renderers"] = c.renderers;
  out["particles"] = c.particles;
  out["texts"] = c.texts;
  out["mesh_instances"] = s.meshInstances;
  out["billboards"] = s.billboards;
  out["draw_calls"] = s.drawCalls;
  // The browser's frame interval (its display rate bounds it from below), and the time one
  // frame takes on its own, made and drawn to the end.
  out["frame_median_ms"] = Percentile(b.interval, 0.5);
  out["frame_p99_ms"] = Percentile(b.interval, 0.99);
  out["render_median_ms"] = Percentile(b.work, 0.5);
  out["render_p99_ms"] = Percentile(b.work, 0.99);
  benchResult_ = out.dump();
  std::printf("%s\n", benchResult_.c_str());
  bench_.reset();
  emscripten_cancel_main_loop();
}

std::string WebApp::StateJson() {
  nlohmann::ordered_json out;
  out["command"] = "web";
  out["frames"] = Time::frameCount();
  StateReport::AddRun(out);
  out["hash"] = StateReport::Hash(*scene_);
  out["paused"] = paused_;
  out["held"] = held_;
  out["audio"] = audio_.state();
  out["screen"] = {{"width", Screen::width()}, {"height", Screen::height()}};
  out["setInfo"] = StateReport::StoredValues();
  // What the data folder keeps: the event log's lines so far and the device id.
  int eventLines = 0;
  if (std::FILE* log = std::fopen(Platform::eventLog().path().c_str(), "r")) {
    for (int c; (c = std::fgetc(log)) != EOF;) eventLines += c == '\n';
    std::fclose(log);
  }
  out["dataFolder"] = WebDataFolder::state();
  out["dataPath"] = Platform::application().persistentDataPath();
  out["eventLines"] = eventLines;
  out["deviceId"] = Platform::deviceInfo().deviceUniqueIdentifier();
  return out.dump();
}

std::string WebApp::Locate(const std::string& path) {
  GameObject* element = scene_ ? scene_->Find(path) : nullptr;
  Vector2 centre;
  if (element == nullptr || !element->activeInHierarchy() ||
      !RectTransformUtility::ScreenCenter(element, centre))
    return "null";
  double x = 0.0, y = 0.0;
  canvas_.ToCssPixels(centre.x, centre.y, x, y);
  return nlohmann::json{{"x", x}, {"y", y}}.dump();
}

}  // namespace swarm
