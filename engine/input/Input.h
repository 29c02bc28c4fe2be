#pragma once

#include <functional>

#include "engine/input/InputPointer.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace swarm {

enum class PointerAction { Down, Move, Up, Cancel };

// One raw event as a front end or a test queued it: a pointer event (action, position, id) or a
// key going down or up.
struct InputEvent {
  bool isKey = false;
  PointerAction action = PointerAction::Move;
  float x = 0.0f;
  float y = 0.0f;
  int fingerId = 0;
  KeyCode key = KeyCode::None;
  bool keyDown = false;
};

// The frame's pointer and key state. Front ends and tests queue raw events at any time;
// BeginFrame (run by the frame loop at its Input phase) applies the queue, so every query
// below answers for the whole frame.
//
// Pointers: the mouse uses id kMouseId; any other id is a finger. The primary pointer is the
// mouse button 0 or the first touch: a finger that goes down while no other finger is held
// drives the mouse-button queries and mousePosition until it lifts (touches are mirrored on
// the mouse, as phones expect). Only button 0 of the mouse is fed by the front ends.
//
// One transition per frame: a pointer or key changes between up and held at most once per
// frame. An event that would change it a second time in the same frame (a press and a release
// queued together, a quick double tap) is kept in the queue with every later event of the same
// pointer or key, and applied at the next BeginFrame. So a press and release queued in one
// frame give one frame with the press and the next frame with the release; nothing is lost.
class Input {
 public:
  static constexpr int kMouseId = -1;

  // Primary pointer (mouse button 0 or the primary touch). Other buttons read false.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels, origin bottom-left, z 0: the last position of the mouse or primary touch.
  static Vector3 mousePosition();
  static bool mousePresent();  // the mouse has sent at least one event

  // Fingers of this frame, in the order they went down.
  static int touchCount();
  // The touch at `index`; a default Touch for an index out of range.
  static Touch GetTouch(int index);

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Any key or the primary pointer held / pressed this frame.
  static bool anyKey();
  static bool anyKeyDown();

  // The mouse (when present) first, then the touches in touchCount order.
  static int pointerCount();
  static InputPointer GetPointer(int index);
  // The pointer with this id; false when it is not down or known this frame (the mouse is
  // known once it has sent an event).
  static bool TryGetPointer(int id, InputPointer& out);

  // Raw events, applied at the next BeginFrame in the order queued.
  static void QueuePointer(PointerAction action, float x, float y, int fingerId = 0);
  static void QueuePointerDown(float x, float y, int fingerId = 0);
  static void QueuePointerMove(float x, float y, int fingerId = 0);
  static void QueuePointerUp(float x, float y, int fingerId = 0);
  static void QueueKey(KeyCode key, bool down);
  static bool hasQueuedEvents();
  // Queues `event` as the Queue call it stands for would.
  static void Queue(const InputEvent& event);
  // Called with every event as it is queued, before anything else sees it (a recorder); an
  // empty function stops it. Reset leaves it in place, so a run may reset input after a
  // recorder started.
  static void ObserveQueue(std::function<void(const InputEvent&)> observer);

  // Applies the queue for a new frame. Runs at most once per Time::frameCount(), so the frame
  // loop and a front end may both call it.
  static void BeginFrame();
  // Forgets every pointer, key and queued event (test set-up).
  static void Reset();
};

}  // namespace swarm
