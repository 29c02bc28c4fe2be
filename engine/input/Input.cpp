/*
 * Collects raw pointer and key events in a queue and turns them into one stable snapshot per
 * frame. The Queue calls only append, and BeginFrame is what changes the snapshot: it clears last
 * frame's flags, then applies each event or defers it to the next frame. Queries read the
 * snapshot, so their answers stay the same between two BeginFrame calls unless Reset intervenes.
 * Everything except the queue observer lives in one State object, which Reset replaces whole.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/time/Time.h"

namespace swarm {
namespace {

constexpr int kKeySlots = 512;
constexpr int kNoFinger = -2;  // never a finger id nor the mouse

// Filled by position in the push_back calls of QueuePointer and QueueKey, so a change in field
// order must be made there too.
struct QueuedEvent {
  bool isKey;
  PointerAction action;  // pointers
  bool keyDown;          // keys
  int id;                // pointer id or key code
  Vector2 position;
};

struct PointerSlot {
  int id = 0;
  Vector2 position;
  Vector2 previous;
  bool held = false;
  bool down = false;  // pressed this frame
  bool up = false;    // released or cancelled this frame
  bool canceled = false;
  bool moved = false;
  bool transitioned = false;
};

struct State {
  std::vector<QueuedEvent> queue;
  // Events held back by BeginFrame, which swaps this with the queue at its end so that they come
  // first next frame.
  std::vector<QueuedEvent> deferred;
  // Once an id is listed here, its remaining events this frame are deferred too, which keeps each
  // pointer's events in order.
  std::vector<int> blockedPointers;
  std::vector<int> blockedKeys;
  std::vector<int> transitionedKeys;

  PointerSlot mouse;
  bool mouseSeen = false;
  std::vector<PointerSlot> touches;  // in the order they went down

  // The finger mirrored on the mouse button. Only a new Down claims the role, so a second finger
  // already down is not promoted when this one lifts.
  int primaryFinger = kNoFinger;
  bool primaryDown = false;
  bool primaryUp = false;
  bool primaryReleasedThisFrame = false;
  Vector2 mousePosition;

  std::array<std::uint8_t, kKeySlots> keyHeld{};
  std::array<std::uint8_t, kKeySlots> keyDown{};
  std::array<std::uint8_t, kKeySlots> keyUp{};
  // Count of set entries in keyHeld, so anyKey needs no scan. ApplyKey must change both together.
  int keysHeld = 0;
  bool anyKeyDown = false;

  // Starts at -1 so that frame 0 is applied as well.
  long long appliedFrame = -1;

  State() {
    queue.reserve(64);
    deferred.reserve(64);
    touches.reserve(10);
  }
};

State& state() {
  static State s;
  return s;
}

bool Contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// Returns -1 for key code 0 and for codes of 512 and up. QueueKey drops those, so a queued key's
// id is a valid index into the key arrays.
int KeyIndex(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > 0 && k < kKeySlots ? k : -1;
}

// May return a touch that ended this frame, since those stay listed until the next BeginFrame;
// callers check `up`. The pointer is valid only until touches grows or shrinks.
PointerSlot* FindTouch(State& s, int id) {
  for (auto& t : s.touches)
    if (t.id == id) return &t;
  return nullptr;
}

// Would this event change the pointer between up and held?
bool IsPointerTransition(const State& s, const QueuedEvent& e) {
  const PointerSlot* slot = nullptr;
  if (e.id == Input::kMouseId) {
    slot = &s.mouse;
  } else {
    for (const auto& t : s.touches)
      if (t.id == e.id && !t.up) slot = &t;
  }
  // An unknown finger counts as not held, so its Up is no transition; it reaches ApplyPointer and
  // is dropped there.
  const bool held = slot && slot->held;
  switch (e.action) {
    case PointerAction::Down:
      return !held;
    case PointerAction::Up:
    case PointerAction::Cancel:
      return held;
    case PointerAction::Move:
      return false;
  }
  return false;
}

void MovePointer(State& s, PointerSlot& p, const Vector2& at) {
  // `moved` stays set even if the pointer returns within the frame: x going 5, 8, 5 reports
  // movement with a delta of 0.
  if (!(p.position == at)) p.moved = true;
  p.position = at;
  if (p.id == Input::kMouseId || p.id == s.primaryFinger) s.mousePosition = at;
}

void ApplyPointer(State& s, const QueuedEvent& e) {
  if (e.id == Input::kMouseId) {
    PointerSlot& m = s.mouse;
    if (!s.mouseSeen) {
      m.id = Input::kMouseId;
      // Starting `previous` at the first event's position keeps the first delta from being
      // measured from the origin.
      m.position = m.previous = e.position;
      s.mouseSeen = true;
    }
    MovePointer(s, m, e.position);
    if (e.action == PointerAction::Down && !m.held) {
      m.held = m.down = m.transitioned = true;
    } else if ((e.action == PointerAction::Up || e.action == PointerAction::Cancel) && m.held) {
      m.held = false;
      // A cancel sets `up` as well, so GetMouseButtonUp reports it like a release; only `canceled`
      // tells them apart.
      m.up = m.transitioned = true;
      m.canceled = e.action == PointerAction::Cancel;
    }
    return;
  }
  PointerSlot* t = FindTouch(s, e.id);
  if (t && t->up) t = nullptr;  // a finger that ended this frame cannot move again
  if (e.action == PointerAction::Down) {
    // A repeated Down for a held finger counts as a move, so one id never gets two live touches.
    if (t) {
      MovePointer(s, *t, e.position);
      return;
    }
    PointerSlot fresh;
    fresh.id = e.id;
    fresh.position = fresh.previous = e.position;
    fresh.held = fresh.down = fresh.transitioned = true;
    s.touches.push_back(fresh);
    // Refusing a new primary in the frame the old one lifted keeps primaryDown and primaryUp from
    // both being true in one frame.
    if (s.primaryFinger == kNoFinger && !s.primaryReleasedThisFrame) {
      s.primaryFinger = e.id;
      s.primaryDown = true;
      s.mousePosition = e.position;
    }
    return;
  }
  if (!t) return;  // a move or release of a finger that is not down
  MovePointer(s, *t, e.position);
  if (e.action == PointerAction::Move) return;
  t->held = false;
  t->up = t->transitioned = true;
  t->canceled = e.action == PointerAction::Cancel;
  if (e.id == s.primaryFinger) {
    s.primaryFinger = kNoFinger;
    s.primaryUp = true;
    s.primaryReleasedThisFrame = true;
  }
}

// A repeated Down for a held key, or an Up for one that is not held, changes nothing, so key
// repeat never sets keyDown again.
void ApplyKey(State& s, const QueuedEvent& e) {
  const int k = e.id;
  if (e.keyDown && !s.keyHeld[k]) {
    s.keyHeld[k] = 1;
    s.keyDown[k] = 1;
    ++s.keysHeld;
    s.anyKeyDown = true;
    s.transitionedKeys.push_back(k);
  } else if (!e.keyDown && s.keyHeld[k]) {
    s.keyHeld[k] = 0;
    s.keyUp[k] = 1;
    --s.keysHeld;
    s.transitionedKeys.push_back(k);
  }
}

bool PointerTransitioned(const State& s, int id) {
  if (id == Input::kMouseId) return s.mouse.transitioned;
  for (const auto& t : s.touches)
    if (t.id == id && t.transitioned) return true;
  return false;
}

// Must run before the queue is applied. Ended touches are removed here rather than on release, so
// queries can still see them during the frame they lifted.
void ClearFrameFlags(State& s) {
  // Touches that ended last frame leave the list now.
  s.touches.erase(
      std::remove_if(s.touches.begin(), s.touches.end(), [](const PointerSlot& t) { return t.up; }),
      s.touches.end());
  for (PointerSlot* p : {&s.mouse}) {
    p->down = p->up = p->canceled = p->moved = p->transitioned = false;
    p->previous = p->position;
  }
  for (auto& t : s.touches) {
    t.down = t.up = t.canceled = t.moved = t.transitioned = false;
    t.previous = t.position;
  }
  s.primaryDown = s.primaryUp = s.primaryReleasedThisFrame = false;
  s.keyDown.fill(0);
  s.keyUp.fill(0);
  s.anyKeyDown = false;
  s.blockedPointers.clear();
  s.blockedKeys.clear();
  s.transitionedKeys.clear();
}

Touch ToTouch(const PointerSlot& t) {
  Touch out;
  out.fingerId = t.id;
  out.position = t.position;
  out.deltaPosition = t.position - t.previous;
  // Began wins over movement: a finger down at x 10 that moves to 14 in the same frame reports
  // Began with a delta of 4.
  if (t.down)
    out.phase = TouchPhase::Began;
  else if (t.canceled)
    out.phase = TouchPhase::Canceled;
  else if (t.up)
    out.phase = TouchPhase::Ended;
  else
    out.phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
  return out;
}

InputPointer ToPointer(const PointerSlot& p) {
  InputPointer out;
  out.id = p.id;
  out.position = p.position;
  out.delta = p.position - p.previous;
  out.held = p.held;
  out.pressedThisFrame = p.down;
  out.releasedThisFrame = p.up;
  out.canceled = p.canceled;
  return out;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const State& s = state();
  return button == 0 && (s.mouse.down || s.primaryDown);
}

bool Input::GetMouseButton(int button) {
  const State& s = state();
  return button == 0 && (s.mouse.held || s.primaryFinger != kNoFinger);
}

bool Input::GetMouseButtonUp(int button) {
  const State& s = state();
  return button == 0 && (s.mouse.up || s.primaryUp);
}

Vector3 Input::mousePosition() {
  const Vector2& p = state().mousePosition;
  return {p.x, p.y, 0.0f};
}

bool Input::mousePresent() {
  return state().mouseSeen;
}

int Input::touchCount() {
  return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
  const State& s = state();
  if (index < 0 || index >= static_cast<int>(s.touches.size())) return Touch{};
  return ToTouch(s.touches[static_cast<std::size_t>(index)]);
}

bool Input::GetKeyDown(KeyCode key) {
  if (key == KeyCode::Mouse0) return GetMouseButtonDown(0);
  const int k = KeyIndex(key);
  return k >= 0 && state().keyDown[k];
}

bool Input::GetKey(KeyCode key) {
  if (key == KeyCode::Mouse0) return GetMouseButton(0);
  const int k = KeyIndex(key);
  return k >= 0 && state().keyHeld[k];
}

bool Input::GetKeyUp(KeyCode key) {
  if (key == KeyCode::Mouse0) return GetMouseButtonUp(0);
  const int k = KeyIndex(key);
  return k >= 0 && state().keyUp[k];
}

bool Input::anyKey() {
  return state().keysHeld > 0 || GetMouseButton(0);
}

bool Input::anyKeyDown() {
  return state().anyKeyDown || GetMouseButtonDown(0);
}

int Input::pointerCount() {
  const State& s = state();
  return static_cast<int>(s.touches.size()) + (s.mouseSeen ? 1 : 0);
}

InputPointer Input::GetPointer(int index) {
  const State& s = state();
  if (s.mouseSeen) {
    // A known mouse takes index 0 and shifts the touches by one, so with two touches, index 2 is
    // the second touch.
    if (index == 0) return ToPointer(s.mouse);
    --index;
  }
  if (index < 0 || index >= static_cast<int>(s.touches.size())) return InputPointer{};
  return ToPointer(s.touches[static_cast<std::size_t>(index)]);
}

bool Input::TryGetPointer(int id, InputPointer& out) {
  State& s = state();
  if (id == kMouseId) {
    if (!s.mouseSeen) return false;
    out = ToPointer(s.mouse);
    return true;
  }
  for (const auto& t : s.touches)
    if (t.id == id) {
      out = ToPointer(t);
      return true;
    }
  return false;
}

namespace {

// Kept apart from State so that Reset does not remove it.
std::function<void(const InputEvent&)>& observer() {
  static std::function<void(const InputEvent&)> o;
  return o;
}

}  // namespace

void Input::ObserveQueue(std::function<void(const InputEvent&)> o) {
  observer() = std::move(o);
}

void Input::Queue(const InputEvent& e) {
  if (e.isKey)
    QueueKey(e.key, e.keyDown);
  else
    QueuePointer(e.action, e.x, e.y, e.fingerId);
}

void Input::QueuePointer(PointerAction action, float x, float y, int fingerId) {
  if (observer()) {
    InputEvent e;
    e.action = action;
    e.x = x;
    e.y = y;
    e.fingerId = fingerId;
    observer()(e);
  }
  state().queue.push_back({false, action, false, fingerId, Vector2(x, y)});
}

void Input::QueuePointerDown(float x, float y, int fingerId) {
  QueuePointer(PointerAction::Down, x, y, fingerId);
}

void Input::QueuePointerMove(float x, float y, int fingerId) {
  QueuePointer(PointerAction::Move, x, y, fingerId);
}

void Input::QueuePointerUp(float x, float y, int fingerId) {
  QueuePointer(PointerAction::Up, x, y, fingerId);
}

void Input::QueueKey(KeyCode key, bool down) {
  const int k = KeyIndex(key);
  // Returning before the observer runs means that ignored keys are not reported to it either.
  if (k < 0 || key == KeyCode::Mouse0) return;  // the mouse button comes as a pointer event
  if (observer()) {
    InputEvent e;
    e.isKey = true;
    e.key = key;
    e.keyDown = down;
    observer()(e);
  }
  state().queue.push_back({true, PointerAction::Move, down, k, Vector2()});
}

bool Input::hasQueuedEvents() {
  // Can be true right after BeginFrame, when events were deferred.
  return !state().queue.empty();
}

void Input::BeginFrame() {
  State& s = state();
  const long long frame = Time::frameCount();
  // A second call in the same frame must stop here, or it would clear the flags that queries still
  // need. Events queued after the first call wait for the next frame.
  if (frame == s.appliedFrame) return;
  s.appliedFrame = frame;

  ClearFrameFlags(s);
  s.deferred.clear();
  for (const QueuedEvent& e : s.queue) {
    if (e.isKey) {
      if (Contains(s.blockedKeys, e.id)) {
        s.deferred.push_back(e);
        continue;
      }
      // Only real changes count, so repeats of the current state pass through without blocking the
      // key.
      const bool transition = e.keyDown != static_cast<bool>(s.keyHeld[e.id]);
      if (transition && Contains(s.transitionedKeys, e.id)) {
        s.blockedKeys.push_back(e.id);
        s.deferred.push_back(e);
        continue;
      }
      ApplyKey(s, e);
      continue;
    }
    if (Contains(s.blockedPointers, e.id)) {
      s.deferred.push_back(e);
      continue;
    }
    // With Down, Move, Up queued for one finger, Down and Move apply now. Up would be a second
    // transition, so it blocks the id and opens the next frame's queue.
    if (IsPointerTransition(s, e) && PointerTransitioned(s, e.id)) {
      s.blockedPointers.push_back(e.id);
      s.deferred.push_back(e);
      continue;
    }
    // A finger that lifted this frame and goes down again is a new touch next frame.
    if (e.id != kMouseId && e.action == PointerAction::Down) {
      const PointerSlot* ended = FindTouch(s, e.id);
      if (ended && ended->up) {
        s.blockedPointers.push_back(e.id);
        s.deferred.push_back(e);
        continue;
      }
    }
    ApplyPointer(s, e);
  }
  // The deferred events become the new queue, ahead of anything queued later. The processed ones
  // land in `deferred`, which the next BeginFrame clears, so both buffers are reused.
  s.queue.swap(s.deferred);
}

void Input::Reset() {
  // Also resets appliedFrame, so BeginFrame can run again within the same frame count.
  state() = State();
}

}  // namespace swarm
