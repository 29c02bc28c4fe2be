/*
 * Turns Emscripten's touch, mouse and keyboard callbacks into queued engine input. Install
 * registers the C callbacks with the WebInput itself as user data, and each hands its event to the
 * matching member. Touch and Mouse both narrow down to Pointer, which converts the position to
 * game pixels, offers it to the ad card first and queues only what the card leaves; Key translates
 * the browser's code string and queues the result. The gesture callback runs synchronously inside
 * the browser's event, because permission to start sound depends on that.
 */
#include "apps/web/WebInput.h"

#include <emscripten/html5.h>

#include "apps/web/WebCanvas.h"
#include "engine/input/Input.h"

namespace swarm {
namespace {

// Touch identifiers are small non-negative numbers; the mouse gets one of its own.
constexpr long long kMouseFinger = -1000;

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  static_cast<WebInput*>(self)->Touch(type, e);
  return EM_TRUE;  // no scroll, zoom or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  static_cast<WebInput*>(self)->Mouse(type, e);
  // The canvas's own presses are taken (no text selection while dragging); the window's
  // moves and releases are only watched.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  static_cast<WebInput*>(self)->Key(type, e);
  return EM_FALSE;
}

}  // namespace

// The canvas is kept by reference and must outlive this object. `gesture` may be empty: it is
// tested before each call.
WebInput::WebInput(const WebCanvas& canvas, std::function<void()> gesture)
    : canvas_(canvas), gesture_(std::move(gesture)) {}

// The raw `this` goes out as user data, so the object must stay alive at the same address while
// the handlers are installed.
void WebInput::Install(const char* selector) {
  emscripten_set_touchstart_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(selector, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(selector, this, EM_TRUE, OnMouse);
  // A drag that leaves the canvas still moves and ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

void WebInput::Pointer(int action, long long id, double cssX, double cssY) {
  float x = 0.0f, y = 0.0f;
  canvas_.ToGamePixels(cssX, cssY, x, y);
  const auto a = static_cast<PointerAction>(action);
  const AdCardFingers::Phase phase = a == PointerAction::Down   ? AdCardFingers::Phase::Down
                                     : a == PointerAction::Move ? AdCardFingers::Phase::Move
                                                                : AdCardFingers::Phase::Up;
  const RenderContext::Viewport& v = canvas_.viewport();
  // A cancelled touch closes nothing: the card forgets it as a lift outside its buttons.
  if (cardFingers_.Take(phase, id, a == PointerAction::Cancel ? -1.0f : x, y, v.width, v.height))
    return;
  // Only a press passes true. A negative slot means the event has no finger to go to, and it is
  // dropped.
  const int finger = fingers_.Find(id, a == PointerAction::Down);
  if (finger < 0) return;
  Input::QueuePointer(a, x, y, finger);
  // The slot is freed only after the event is queued, so the lift goes out under its finger number
  // before that number can serve another touch.
  if (action == static_cast<int>(PointerAction::Up) ||
      action == static_cast<int>(PointerAction::Cancel))
    fingers_.Release(finger);
}

void WebInput::Touch(int type, const void* event) {
  const auto* e = static_cast<const EmscriptenTouchEvent*>(event);
  const PointerAction action = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerAction::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerAction::Move
                               : type == EMSCRIPTEN_EVENT_TOUCHEND  ? PointerAction::Up
                                                                    : PointerAction::Cancel;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that are merely resting: with two down and one moving,
    // numTouches is 2 but only the moved one gets through.
    if (!t.isChanged) continue;
    Pointer(static_cast<int>(action), t.identifier, t.targetX, t.targetY);
  }
  // Runs once per touchend event, however many fingers it lifts; a touchstart does not count as a
  // user gesture for autoplay.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND && gesture_) gesture_();
}

void WebInput::Mouse(int type, const void* event) {
  const auto* e = static_cast<const EmscriptenMouseEvent*>(event);
  // The canvas fills the page from its top left corner, so window coordinates are the canvas's.
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    // Other buttons leave before the gesture and mouseDown_, so a right click starts neither sound
    // nor a drag.
    if (e->button != 0) return;
    if (gesture_) gesture_();
    mouseDown_ = true;
    Pointer(static_cast<int>(PointerAction::Down), kMouseFinger, e->clientX, e->clientY);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    // Moves arrive from the whole window, so hovering without a press that began on the canvas is
    // filtered out here.
    if (mouseDown_)
      Pointer(static_cast<int>(PointerAction::Move), kMouseFinger, e->clientX, e->clientY);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && mouseDown_) {
    mouseDown_ = false;
    Pointer(static_cast<int>(PointerAction::Up), kMouseFinger, e->clientX, e->clientY);
  }
}

void WebInput::Key(int type, const void* event) {
  const auto* e = static_cast<const EmscriptenKeyboardEvent*>(event);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && gesture_) gesture_();
  // A held key sends keydown again and again; dropping the repeats leaves one queued press for
  // each real one. The gesture above still runs for them.
  if (e->repeat) return;
  const KeyCode key = ToKeyCode(e->code);
  if (key != KeyCode::None) Input::QueueKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
}

KeyCode WebInput::ToKeyCode(const std::string& c) {
  // Relies on KeyCode numbering its letters, digits and function keys in unbroken runs: "KeyC"
  // becomes A + 2.
  auto offset = [](KeyCode first, int n) {
    return static_cast<KeyCode>(static_cast<int>(first) + n);
  };
  if (c.size() == 4 && c.compare(0, 3, "Key") == 0 && c[3] >= 'A' && c[3] <= 'Z')
    return offset(KeyCode::A, c[3] - 'A');
  if (c.size() == 6 && c.compare(0, 5, "Digit") == 0 && c[5] >= '0' && c[5] <= '9')
    return offset(KeyCode::Alpha0, c[5] - '0');
  if (c.size() >= 2 && c.size() <= 3 && c[0] == 'F') {
    // "F12" gives 1 * 10 + 2 = 12, hence F1 + 11. A name such as "Fn" gives 62 and fails the range
    // test below, which also refuses a leading zero ("F05").
    const int n = c.size() == 2 ? c[1] - '0' : (c[1] - '0') * 10 + (c[2] - '0');
    if (n >= 1 && n <= 12 && c[1] != '0') return offset(KeyCode::F1, n - 1);
  }
  struct Named {
    const char* code;
    KeyCode key;
  };
  static const Named kNamed[] = {
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Enter", KeyCode::Return},
      {"NumpadEnter", KeyCode::Return},
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Delete", KeyCode::Delete},
      {"ArrowUp", KeyCode::UpArrow},
      {"ArrowDown", KeyCode::DownArrow},
      {"ArrowLeft", KeyCode::LeftArrow},
      {"ArrowRight", KeyCode::RightArrow},
      {"ShiftLeft", KeyCode::LeftShift},
      {"ShiftRight", KeyCode::RightShift},
      {"ControlLeft", KeyCode::LeftControl},
      {"ControlRight", KeyCode::RightControl},
      {"AltLeft", KeyCode::LeftAlt},
      {"AltRight", KeyCode::RightAlt},
  };
  for (const Named& n : kNamed)
    if (c == n.code) return n.key;
  return KeyCode::None;
}

}  // namespace swarm
