#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/desktop/DesktopOptions.h"
#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/SdlAudioMixer.h"
#include "apps/desktop/render/AdCard.h"
#include "engine/input/FingerSlots.h"
#include "render/RenderContext.h"

union SDL_Event;

namespace swarm {

class Scene;
class SceneRenderer;

// The desktop front end: owns the window, the renderer, the sound device and the main loop.
// Each frame it turns SDL events into engine input (fingers, and the mouse as a finger, as the
// primary pointer; keys), runs the scene once with the real frame time (a fixed 1/60 s for
// screenshots and benchmarks), then draws it. Focus loss and minimising pause the scene;
// closing the window, SIGTERM (SDL turns it into a quit event) or the game's own quit request
// end it through Scene::ApplicationQuit, which commits the stored preferences.
class DesktopApp {
 public:
  DesktopApp();
  ~DesktopApp();

  // Runs until quit (or the frame count of a screenshot run); returns the process exit code.
  int Run(const DesktopOptions& options);

 private:
  bool Start(const DesktopOptions& options, bool offscreen);
  void HandleEvent(const SDL_Event& event, bool& quit);
  void SetPaused(bool paused);
  void Resized();
  void DrawFrame();
  int RunBenchmark();
  // A finger on the ad card: true when the card took the event (the game never sees it).
  bool AdCardFinger(const SDL_Event& event);

  DesktopOptions options_;
  DesktopWindow window_;
  std::unique_ptr<RenderContext> renderer_;  // GL objects: released before the context
  SdlAudioMixer audio_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  bool paused_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool keepAwake_ = false;  // the screen saver is held off (Screen::sleepTimeout NeverSleep)
  float lastFrameSeconds_ = 1.0f / 60.0f;
  FingerSlots fingers_;        // SDL finger ids to engine finger ids
  AdCardFingers cardFingers_;  // SDL fingers that went down on the ad card
  bool sdlStarted_ = false;
};

}  // namespace swarm
