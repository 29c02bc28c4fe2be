/*
 * Sorts presses into clicks and held repeats. The pointer handlers only record state, and Update
 * raises both events from it. TouchUp ends each press and uses isPress to tell a click from a
 * hold.
 */
#include "game/home/PressButton.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace swarm {

void PressButton::interactable(bool value) {
  locked = value;
  enabled(value);
  if (image != nullptr) image->color(value ? Color_Normal : Color_Disabled);
}

void PressButton::OnEnable() {
  isDown = false;
  isPress = false;
  downTime = 0.0f;
  clickTimes = 0;
  transform()->localScale(Vector3::one());
}

void PressButton::Update() {
  if (isDown) {
    downTime += Time::deltaTime();
    if (isPress) {
      // A long frame can owe more than one repeat; each is raised.
      while (isDown && downTime > pressTimer) {
        onPress.Invoke();
        downTime -= pressTimer;
      }
    } else if (downTime > pressDurationTime) {
      // Set before the event, so if a listener disables the button, TouchUp sees a hold and counts
      // no click.
      isPress = true;
      onPress.Invoke();
      downTime -= pressDurationTime;
    }
  }
  if (clickTimes > 0) {
    // Several taps between two frames are raised as one click.
    clickTimes = 0;
    onClick.Invoke();
  }
}

void PressButton::OnDisable() {
  clickTimes = 0;
  // This may count the interrupted press as a click; OnEnable zeroes the count before Update runs
  // again.
  TouchUp();
}

void PressButton::OnPointerDown(PointerEventData& /*eventData*/) {
  isDown = true;
  transform()->localScale(Vector3(1.2f, 1.2f, 1.2f));
}

void PressButton::OnPointerUp(PointerEventData& /*eventData*/) {
  TouchUp();
}

void PressButton::TouchUp() {
  isDown = false;
  if (!isPress)
    clickTimes += 1;
  else
    clickTimes = 0;
  downTime = 0.0f;
  isPress = false;
  transform()->localScale(Vector3::one());
}

}  // namespace swarm
