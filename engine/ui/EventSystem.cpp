/*
 * Turns each frame's pointers into enter, exit, press, drag and click events on interface objects.
 * Once per frame, after Update, every pointer is raycast against the canvases, and the topmost hit
 * drives hover first, then press, then release or drag. What must last between frames, such as the
 * pressed object, the drag target and the click count, lives in one record per pointer id.
 * Raycasts made by queries and by the frame pass share one scratch list, so its contents last only
 * until the next raycast.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace swarm {
namespace {
// Longest gap in seconds between two presses that still count as one series of clicks.
constexpr float kDoubleClickTime = 0.3f;

bool IsAncestorOrSelf(const Transform* ancestor, const Transform* t) {
  for (; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

// Finds the nearest object that is a or b itself or holds both. Null when either is missing or
// they share no ancestor; enter and exit events then run all the way to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = a->transform(); t; t = t->parent())
    if (IsAncestorOrSelf(t, b->transform())) return t->gameObject();
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
  scratch_.reserve(16);
  hook_ = scene_.AddHook(
      FramePhase::AfterUpdate, [this] { Process(); }, 100);
}

EventSystem::~EventSystem() {
  // The hook's callback captures this, so it must not outlast the system.
  scene_.RemoveHook(hook_);
}

EventSystem* EventSystem::current() {
  return &Scene::current()->System<EventSystem>();
}

void EventSystem::RaycastAll(const Vector2& screenPosition,
                             std::vector<RaycastResult>& results) const {
  results.clear();
  CanvasSystem* canvases = scene_.FindSystem<CanvasSystem>();
  if (!canvases) return;
  // Sizes the canvases before the walk, so a screen that has just changed size is hit against its
  // new scale.
  canvases->RefreshAll();
  int depth = 0;
  const Vector3 point(screenPosition.x, screenPosition.y, 0.0f);
  CanvasWalk::Walk(canvases->rootCanvases(), [&](const UIVisit& v) {
    // Counted before any test, so depth is the place in the draw order among all visited graphics,
    // including those that take no touches.
    ++depth;
    const Graphic* g = v.graphic;
    if (!g->raycastTarget() || !v.group.blocksRaycasts) return;
    // The clip is in screen pixels, so it is tested with the screen position; the element's own
    // rect is tested with the local point further down.
    if (v.clipped && !v.clip.Contains(screenPosition)) return;
    // A graphic scaled to nothing covers no point; the inverse transform would map every
    // point onto its pivot and let it take every touch.
    const Vector3 scale = v.rectTransform->transform()->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Vector3 local = v.rectTransform->transform()->InverseTransformPoint(point);
    const Vector2 local2(local.x, local.y);
    if (!v.rect.Contains(local2) || !g->Raycast(local2)) return;
    RaycastResult hit;
    hit.gameObject = g->gameObject();
    hit.depth = depth;
    hit.sortingOrder = v.canvas->sortingOrder();
    hit.screenPosition = screenPosition;
    results.push_back(hit);
  });
  // The walk goes from back to front, so reversing puts the topmost graphic first, where
  // RaycastTop and Process expect it.
  std::reverse(results.begin(), results.end());
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPosition) const {
  RaycastAll(screenPosition, scratch_);
  return scratch_.empty() ? nullptr : scratch_.front().gameObject.get();
}

// Runs a full raycast at the pointer's present position instead of using the last frame pass; an
// unknown pointer counts as over nothing.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  InputPointer p;
  if (!Input::TryGetPointer(pointerId, p)) return false;
  return RaycastTop(p.position) != nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
  // Touches are consulted only when no mouse is present, and then only the first one.
  if (Input::mousePresent()) return IsPointerOverGameObject(Input::kMouseId);
  if (Input::touchCount() > 0) return IsPointerOverGameObject(Input::GetTouch(0).fingerId);
  return false;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
  for (const auto& p : pointers_)
    if (p->id == pointerId) return &p->data;
  return nullptr;
}

// Records are held by unique_ptr, so a reference to one stays valid when a new pointer makes the
// vector grow. They are kept after release, which lets the next press compare itself with the last
// one.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (auto& p : pointers_)
    if (p->id == id) return *p;
  pointers_.push_back(std::make_unique<Pointer>());
  pointers_.back()->id = id;
  pointers_.back()->data.pointerId(id);
  return *pointers_.back();
}

void EventSystem::Process() {
  // While switched off, nothing is updated and the pointer records stay as they were.
  if (!enabled_) return;
  for (auto& p : pointers_) p->seenThisFrame = false;
  const int n = Input::pointerCount();
  for (int i = 0; i < n; ++i) {
    const InputPointer ip = Input::GetPointer(i);
    Pointer& record = PointerFor(ip.id);
    record.seenThisFrame = true;
    PointerEventData& d = record.data;
    d.Reset();
    d.button(PointerEventData::InputButton::Left);
    // A press starts with no delta; otherwise a finger id used again would report the jump from
    // where its last touch ended.
    d.delta(ip.pressedThisFrame ? Vector2::zero() : ip.position - d.position());
    d.position(ip.position);
    RaycastAll(ip.position, scratch_);
    RaycastResult top;
    // The top hit is copied out because a handler that raycasts would refill the scratch list.
    if (!scratch_.empty()) top = scratch_.front();
    d.pointerCurrentRaycast(top);
    GameObject* hit = top.gameObject.get();

    const bool mouse = ip.id == Input::kMouseId;
    // A finger lifted this frame does not enter anything new; it leaves what it was over after its
    // release is handled. The mouse keeps hovering, so its enter state is updated in every case.
    if (mouse || !ip.releasedThisFrame) HandleEnterExit(d, hit);
    if (ip.pressedThisFrame) ProcessPress(d, hit);
    if (ip.releasedThisFrame) {
      ProcessRelease(d, hit, ip.canceled);
      if (!mouse) HandleEnterExit(d, nullptr);
    } else if (ip.held) {
      ProcessDrag(d);
    }
  }
  // Fingers gone without a release we saw (the event system was off): forget their state.
  for (auto& p : pointers_) {
    if (p->seenThisFrame || p->id == Input::kMouseId) continue;
    PointerEventData& d = p->data;
    if (d.pointerEnter()) HandleEnterExit(d, nullptr);
    d.pointerPress(nullptr);
    d.rawPointerPress(nullptr);
    d.pointerDrag(nullptr);
    d.dragging(false);
    d.eligibleForClick(false);
  }
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* hit) {
  d.eligibleForClick(true);
  d.dragging(false);
  // Set before the drag target is told of a possible drag, so that its handler can switch the
  // threshold off for this press.
  d.useDragThreshold(true);
  d.pressPosition(d.position());
  d.pointerPressRaycast(d.pointerCurrentRaycast());
  // OnPointerDown runs before the click count, click time and pressed object are written for this
  // press. If nobody handles the press, the click handler found for the hit becomes the pressed
  // object.
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, d, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  const float now = Time::unscaledTime();
  // The gap runs from press to press in unscaled time. Presses on one object at 1.0, 1.2 and 1.4
  // seconds count 1, 2 and 3; another object or a longer gap starts again at 1.
  if (pressed && pressed == d.lastPress() && now - d.clickTime() < kDoubleClickTime)
    d.clickCount(d.clickCount() + 1);
  else
    d.clickCount(1);
  d.clickTime(now);
  d.pointerPress(pressed);
  d.rawPointerPress(hit);
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  d.pointerDrag(drag);
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* hit, bool canceled) {
  GameObject* pressed = d.pointerPress();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
  GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // A click needs the pressed object to be the click handler found under the release point, so
  // sliding off cancels it. Order on release: up, then click, then end of drag.
  if (!canceled && pressed && pressed == upHandler && d.eligibleForClick())
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
  if (GameObject* drag = d.pointerDrag())
    if (d.dragging()) ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
  d.eligibleForClick(false);
  // After a drag took the press over this is null, so the next press cannot continue a double
  // click.
  d.lastPress(pressed);
  d.pointerPress(nullptr);
  d.rawPointerPress(nullptr);
  d.dragging(false);
  d.pointerDrag(nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging()) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
    // against 100 and starts the drag.
    const bool past = (d.pressPosition() - d.position()).sqrMagnitude() >= threshold * threshold;
    if (!d.useDragThreshold() || past) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
      d.dragging(true);
    }
  }
  if (!d.dragging()) return;
  // When one object takes both press and drag, its press is kept, so releasing over it can still
  // click.
  if (d.pointerPress() != drag) {
    // The drag takes the press over: the pressed control lets go without a click.
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress(), d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick(false);
    d.pointerPress(nullptr);
    d.rawPointerPress(nullptr);
  }
  // Also reached in the frame the drag begins, so OnBeginDrag is followed at once by the first
  // OnDrag.
  ExecuteEvents::Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag);
}

// Events stop below the shared ancestor. Moving from a button's label to its icon exits the label
// and enters the icon, while the button gets neither event.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
  GameObject* old = d.pointerEnter();
  if (old == newEnter) return;
  GameObject* common = CommonRoot(old, newEnter);
  for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
    if (common && t == common->transform()) break;
    ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), d,
                                                &IPointerExitHandler::OnPointerExit);
  }
  // Written between the two walks: exit handlers still see the old object in the event data, enter
  // handlers the new one.
  d.pointerEnter(newEnter);
  for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent()) {
    if (common && t == common->transform()) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), d,
                                                 &IPointerEnterHandler::OnPointerEnter);
  }
}

}  // namespace swarm
