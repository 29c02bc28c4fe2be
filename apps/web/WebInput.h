#pragma once

#include <functional>
#include <string>

#include "apps/desktop/render/AdCard.h"
#include "engine/input/FingerSlots.h"
#include "engine/input/KeyCode.h"

namespace swarm {

class WebCanvas;

// The page's touch, mouse and keyboard events as engine input. Every touch is a finger; the
// mouse's left button is a finger too, as on the desktop, so the game is played the same way
// with a thumb or a mouse. Touches on the canvas are taken from the browser (no scrolling,
// zooming, text selection or emulated mouse events follow them); keys go on to the browser, so
// its own shortcuts keep working. While the ad stand-in shows a full-screen ad, touches go to
// its card (close, click), as on the desktop.
class WebInput {
 public:
  // `gesture` runs inside every event that counts as the player's gesture for the browser's
  // autoplay rule (touch end, mouse button, key), where sound may be started.
  WebInput(const WebCanvas& canvas, std::function<void()> gesture);
  // Installs the handlers on the canvas `selector` and the window.
  void Install(const char* selector);

  // A key's KeyboardEvent.code ("KeyA", "Digit1", "ArrowUp", "Space", ...) as a KeyCode;
  // KeyCode::None for keys the engine does not know.
  static KeyCode ToKeyCode(const std::string& code);

  // Handlers (public for the C callbacks).
  void Touch(int type, const void* event);
  void Mouse(int type, const void* event);
  void Key(int type, const void* event);

 private:
  void Pointer(int action, long long id, double cssX, double cssY);

  const WebCanvas& canvas_;
  std::function<void()> gesture_;
  FingerSlots fingers_;
  AdCardFingers cardFingers_;  // fingers on the ad stand-in's card, which the game never sees
  bool mouseDown_ = false;
};

}  // namespace swarm
