#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace swarm {

class RectTransform;

// The floating virtual joystick on the interface canvas.
//
// A press of the primary pointer anywhere that is not on an interface element places the base
// under the finger; dragging gives a direction whose length grows linearly with the drag up to
// joystickRadius pixels and then stays 1; releasing sends base and knob back to rest. A press
// shorter than tapDuration (unscaled seconds) that never moved counts as a tap.
//
// Notifications are static, raised synchronously from Update:
//   OnJoystickMoveStart on press, OnJoystickMoving(direction) every held frame with a non-zero
//   direction, OnJoystickTap (before the end) on a tap, OnJoystickMoveEnd on release.
// Subscribers remove themselves (RemoveOwner) when they go away.
//
// The base is anchored at the bottom centre of the 720 x 1280 canvas; screen pixels are turned
// into canvas units with w2x and h2y.
class Joystick : public Component {
 public:
  static Joystick* instance;

  // Set with the scene.
  RectTransform* joystickRoot = nullptr;       // the base
  RectTransform* joystickNode = nullptr;       // the knob, a child of the base
  RectTransform* joystickDirection = nullptr;  // the direction arrow, a child of the base
  int joystickRadius = 200;
  float revertPositionSpeed = 0.75f;
  float tapDuration = 0.1f;
  bool ShowStick = true;
  bool ShowDirUI = false;
  // How much of the base's and knob's opacity shows while no thumb steers: the stick appears
  // under the thumb and the arena stays visible the rest of the time (0 hides it).
  float restAlpha = 1.0f;

  // At creation.
  int screenWidth = 0;
  int screenHeight = 0;
  float w2x = 1.0f;
  float h2y = 1.0f;
  Vector2 joystickDefaultPos;

  Vector2 curJoystickOrigin;
  Vector2 curJoystickDirection;
  bool isInputing = false;
  bool needToRevertRoot = false;
  bool needToRevertNode = false;
  bool isReadyToTap = false;
  bool isActived = true;
  float startInputTime = 0.0f;
  float tempLength = 0.0f;
  float rootAlpha = 0.0f;  // the images' opacities while steering, taken at creation
  float nodeAlpha = 0.0f;

  static Event<> OnJoystickMoveStart;
  static Event<Vector2> OnJoystickMoving;
  static Event<> OnJoystickMoveEnd;
  static Event<> OnJoystickTap;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~Joystick() override;

  // Shows or hides the joystick and switches its input; nothing when already in that state.
  // Hiding during a drag raises OnJoystickMoveEnd twice: once for the switch itself and once
  // from ending the input (with OnJoystickTap before it when a tap was pending).
  void ActiveJoystick(bool active);

  // Drops every subscriber and the instance, as a new process has them (tests, new session).
  static void ResetStatics();

 private:
  void StartInput(const Vector2& p);
  void ContinueInput(const Vector2& p);
  void EndInput(const Vector2& p);
  void RevertRoot();
  void RevertNode();
  void ShowArrow(bool show);
  // The base and knob at full opacity while steering, at restAlpha of it otherwise.
  void Fade(bool steering);
  // The id the event system knows the primary pointer by: the first finger, else the mouse.
  static int PointerId();
};

}  // namespace swarm
