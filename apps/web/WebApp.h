#pragma once

#include <memory>
#include <string>

#include "apps/web/WebAudioMixer.h"
#include "apps/web/WebCanvas.h"
#include "apps/web/WebInput.h"
#include "apps/web/WebOptions.h"
#include "render/RenderContext.h"

namespace swarm {

class Scene;
class SceneRenderer;

// The browser front end: owns the canvas and its context, the renderer, the page's sound and the
// frame loop, which the browser drives (one animation frame, one frame of the game). Each frame
// runs the scene once with the real frame time (a fixed 1/60 s in test mode, as the desktop's
// screenshots), then draws it; the drawing buffer goes to the screen when the callback returns.
//
// A hidden page (another tab, the phone's home screen) pauses the scene as the desktop's
// minimised window does, and commits the stored preferences and saves the data folder then
// (WebDataFolder), since a phone may end a hidden page without another word; the battle screen
// then waits for the player's tap. The preferences are committed at the end of every frame that
// wrote them too (PlayerPrefs), the data folder every few seconds of play.
class WebApp {
 public:
  WebApp();
  ~WebApp();

  // Builds everything and starts the frame loop; false after a message (on the console and on
  // the page) when the page cannot run the game.
  bool Start(const WebOptions& options);
  // One animation frame of the browser.
  void Frame();

  // The test hook (WebTestHook.cpp).
  std::string StateJson();
  std::string Locate(const std::string& path);
  void Advance(int frames);
  void Hold(bool held) { held_ = held; }
  const std::string& benchResult() const { return benchResult_; }

  // Page events (public for the C callbacks).
  void VisibilityChanged(bool hidden);
  void FocusChanged(bool focused);
  void PageClosing();
  void ContextLost();
  void ContextRestored();

 private:
  bool StartRenderer(std::string& error);
  void Step(float seconds);
  void Draw();
  void SetPaused(bool paused);
  void BenchFrame();

  WebOptions options_;
  WebCanvas canvas_;
  std::unique_ptr<RenderContext> renderer_;  // GL objects: released before the context
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  WebAudioMixer audio_;
  WebInput input_;
  std::unique_ptr<Scene> scene_;
  double lastFrame_ = 0.0;  // ms of the clock at the last frame; 0 before the first
  float lastFrameSeconds_ = 1.0f / 60.0f;
  bool hidden_ = false;
  bool focused_ = true;
  bool paused_ = false;
  bool held_ = false;
  bool contextLost_ = false;
  // The render benchmark: frames run so far, and the JSON it printed.
  int benchFrame_ = 0;
  std::string benchResult_;
  struct BenchTimes;
  std::unique_ptr<BenchTimes> bench_;
};

}  // namespace swarm
