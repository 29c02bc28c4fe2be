/*
 * Polls the primary pointer once a frame and sorts the frame into press, hold, release or rest. A
 * press stores the pixel origin that held frames measure the drag from, and isInputing carries the
 * input through to its release, so a drag that began on an interface element is ignored to its
 * end. The release only sets the two revert flags; rest frames then ease base and knob home. Awake
 * must run first, because it records the rest position and opacities that the later steps go back
 * to.
 */
#include "game/player/Joystick.h"

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace swarm {

Joystick* Joystick::instance = nullptr;
Event<> Joystick::OnJoystickMoveStart;
Event<Vector2> Joystick::OnJoystickMoving;
Event<> Joystick::OnJoystickMoveEnd;
Event<> Joystick::OnJoystickTap;

namespace {

void SetAlpha(RectTransform* rect, float alpha) {
  if (rect == nullptr) return;
  if (auto* image = rect->gameObject()->GetComponent<Image>()) {
    Color c = image->color();
    c.a = alpha;
    image->color(c);
  }
}

float AlphaOf(RectTransform* rect) {
  const Image* image = rect ? rect->gameObject()->GetComponent<Image>() : nullptr;
  return image ? image->color().a : 0.0f;
}

void MakeTransparent(RectTransform* rect) {
  SetAlpha(rect, 0.0f);
}

}  // namespace

void Joystick::Awake() {
  instance = this;
  screenWidth = Screen::width();
  screenHeight = Screen::height();
  // Canvas units per screen pixel: on a 1080 x 1920 screen both factors are 0.667, so a press at
  // (270, 480) puts the base at about (-180, 320).
  h2y = 1280.0f / static_cast<float>(screenHeight);
  w2x = 720.0f / static_cast<float>(screenWidth);
  if (joystickRoot) joystickDefaultPos = joystickRoot->anchoredPosition();
  if (!ShowStick) {
    MakeTransparent(joystickRoot);
    MakeTransparent(joystickNode);
  }
  if (!ShowDirUI) MakeTransparent(joystickDirection);
  // Read after the hiding above: a hidden stick records 0, and since Fade only multiplies, it
  // stays hidden while steering too.
  rootAlpha = AlphaOf(joystickRoot);
  nodeAlpha = AlphaOf(joystickNode);
  Fade(false);
}

void Joystick::Fade(bool steering) {
  const float k = steering ? 1.0f : Mathf::Clamp01(restAlpha);
  SetAlpha(joystickRoot, rootAlpha * k);
  SetAlpha(joystickNode, nodeAlpha * k);
}

void Joystick::OnEnable() {
  if (joystickNode) joystickNode->anchoredPosition(Vector2::zero());
}

void Joystick::Start() {
  ShowArrow(false);
}

void Joystick::Update() {
  if (!isActived) return;
  // One chain: a press frame is not also treated as a held frame.
  if (Input::GetMouseButtonDown(0)) {
    EventSystem* events = EventSystem::current();
    // A press on an interface element does not set isInputing, so its held and release frames do
    // nothing.
    if (events && events->IsPointerOverGameObject(PointerId())) return;
    StartInput(Vector2(Input::mousePosition()));
    isInputing = true;
  } else if (Input::GetMouseButton(0)) {
    if (isInputing) ContinueInput(Vector2(Input::mousePosition()));
  } else if (Input::GetMouseButtonUp(0)) {
    if (isInputing) {
      EndInput(Vector2(Input::mousePosition()));
      isInputing = false;
    }
  } else {
    if (needToRevertRoot) RevertRoot();
    if (needToRevertNode) RevertNode();
  }
}

void Joystick::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Joystick::~Joystick() {
  if (instance == this) instance = nullptr;
}

void Joystick::ActiveJoystick(bool active) {
  if (isActived == active) return;
  isActived = active;
  if (!active && isInputing) OnJoystickMoveEnd.Invoke();
  if (joystickRoot) {
    joystickRoot->gameObject()->SetActive(active);
    joystickRoot->anchoredPosition(joystickDefaultPos);
  }
  // Clearing the flag before EndInput keeps a subscriber that switches the joystick again from
  // ending the same input twice. The revert flags then wait, as Update does nothing while the
  // joystick is off.
  if (isInputing) {
    isInputing = false;
    EndInput(Vector2(Input::mousePosition()));
  } else if (joystickNode) {
    joystickNode->anchoredPosition(Vector2::zero());
  }
}

void Joystick::ResetStatics() {
  instance = nullptr;
  OnJoystickMoveStart.Clear();
  OnJoystickMoving.Clear();
  OnJoystickMoveEnd.Clear();
  OnJoystickTap.Clear();
}

void Joystick::StartInput(const Vector2& p) {
  curJoystickOrigin = p;
  startInputTime = Time::unscaledTime();
  isReadyToTap = true;
  // The base's anchor is the bottom centre of the canvas.
  if (joystickRoot)
    joystickRoot->anchoredPosition(
        Vector2((p.x - static_cast<float>(screenWidth / 2)) * w2x, p.y * h2y));
  if (joystickNode) joystickNode->anchoredPosition(Vector2::zero());
  ShowArrow(true);
  Fade(true);
  OnJoystickMoveStart.Invoke();
}

void Joystick::ContinueInput(const Vector2& p) {
  const Vector2 d = p - curJoystickOrigin;
  tempLength = d.magnitude();
  Vector2 direction;
  // Under 0.01 pixel the finger counts as still: the drag gives no direction and only the age of a
  // pending tap is checked.
  if (tempLength < 0.01f) {
    if (isReadyToTap && Time::unscaledTime() - startInputTime >= tapDuration) isReadyToTap = false;
  } else {
    direction = d.normalized();
    const float radius = static_cast<float>(joystickRadius);
    // With a radius of 200, a 50 pixel drag gives length 0.25 and a 300 pixel drag stays at 1.
    if (tempLength <= radius) direction *= tempLength / radius;
    // One movement ends the tap for the whole press, even if the finger returns to its origin.
    isReadyToTap = false;
  }
  curJoystickDirection = direction;
  if (joystickNode)
    joystickNode->localPosition(Vector3(direction * static_cast<float>(joystickRadius)));
  if (joystickDirection) {
    Transform* arrow = joystickDirection->transform();
    // A zero vector has no heading to point along, so the arrow falls back to the canvas's own up.
    if (direction == Vector2::zero()) {
      Transform* canvas = transform()->root();
      arrow->up(canvas->up());
    } else {
      arrow->up(Vector3(direction.x, direction.y, 0.0f));
    }
  }
  if (direction != Vector2::zero()) OnJoystickMoving.Invoke(Vector2(direction.x, direction.y));
}

void Joystick::EndInput([[maybe_unused]] const Vector2& p) {
  curJoystickOrigin = joystickDefaultPos;
  needToRevertRoot = true;
  needToRevertNode = true;
  ShowArrow(false);
  Fade(false);
  if (isReadyToTap) {
    OnJoystickTap.Invoke();
    isReadyToTap = false;
  }
  OnJoystickMoveEnd.Invoke();
}

// Each rest frame covers the share revertPositionSpeed of the remaining way, whatever the frame
// time. At 0.75 an offset of 100 shrinks to 25, 6.25, 1.56, 0.39 and 0.1; the sixth frame finds
// the squared distance under 0.1 and snaps, which ends the approach.
void Joystick::RevertRoot() {
  if (joystickRoot == nullptr) {
    needToRevertRoot = false;
    return;
  }
  const Vector2 current = joystickRoot->anchoredPosition();
  if ((current - joystickDefaultPos).sqrMagnitude() > 0.1f) {
    joystickRoot->anchoredPosition(current + (joystickDefaultPos - current) *
                                                 Mathf::Clamp01(revertPositionSpeed));
  } else {
    joystickRoot->anchoredPosition(joystickDefaultPos);
    needToRevertRoot = false;
  }
}

void Joystick::RevertNode() {
  if (joystickNode == nullptr) {
    needToRevertNode = false;
    return;
  }
  const Vector3 current = joystickNode->localPosition();
  if (current.sqrMagnitude() > 0.1f) {
    joystickNode->localPosition(current - current * Mathf::Clamp01(revertPositionSpeed));
  } else {
    joystickNode->localPosition(Vector3::zero());
    needToRevertNode = false;
  }
}

void Joystick::ShowArrow(bool show) {
  if (joystickDirection) joystickDirection->gameObject()->SetActive(show);
}

int Joystick::PointerId() {
  return Input::touchCount() > 0 ? Input::GetTouch(0).fingerId : Input::kMouseId;
}

}  // namespace swarm
