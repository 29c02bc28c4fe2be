#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/desktop/DesktopOptions.h"
#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/SdlAudioMixer.h"
#include "apps/desktop/render/AdCard.h"
#include "engine/input/FingerSlots.h"
#include "engine/input/InputRecording.h"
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
  int RunContactSheet();
  // The store, seed, locale and level of a run, recorded or replayed when asked.
  bool StartTape(const DesktopOptions& options, std::string& error);
  // Queues a window event (and records it under --record).
  void Queue(const InputEvent& event);
  // The end of a recorded or replayed run: writes the recording, prints the scene hash.
  bool EndTape(int frames);
  bool taping() const { return recording_ || replaying_; }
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
  InputRecording tape_;
  bool recording_ = false;
  bool replaying_ = false;
  int tapeFrame_ = 0;  // ticks done, the frame a recorded event is stamped with
};

}  // namespace swarm
