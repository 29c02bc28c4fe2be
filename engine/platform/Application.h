#pragma once

#include <string>

#include "engine/core/Event.h"

namespace swarm {

// The running application as the host sees it: where its data lives, whether it has focus, and
// the request to quit. The front end owns the loop: it reads quitRequested() each frame and
// reports focus and pause changes. Main thread only.
class Application {
 public:
  virtual ~Application() = default;

  // Asks the application to end after the current frame. The first call raises OnQuitRequested;
  // later calls change nothing.
  virtual void Quit() = 0;
  virtual bool quitRequested() const = 0;

  // The folder for the player's files (preferences, event log, device id). Not created here.
  virtual std::string persistentDataPath() const = 0;

  virtual bool isFocused() const = 0;
  virtual void isFocused(bool focused) = 0;  // front end; raises OnFocusChanged on a change
  virtual bool isPaused() const = 0;
  virtual void isPaused(bool paused) = 0;  // front end; raises OnPauseChanged on a change

  // "LinuxPlayer", "WebGLPlayer", ... after the long-established runtime-platform names.
  virtual std::string platform() const = 0;
  // The application's version text from the platform settings, e.g. "1.0.3".
  virtual std::string version() const = 0;

  Event<> OnQuitRequested;
  Event<bool> OnFocusChanged;
  Event<bool> OnPauseChanged;
};

}  // namespace swarm
