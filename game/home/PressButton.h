#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace swarm {

class Image;

// A button that repeats while held: a tap shorter than `pressDurationTime` raises onClick once,
// in the frame after the release; holding past `pressDurationTime` raises onPress then and every
// `pressTimer` seconds after, and no click. Frame time is the game's (scaled) time.
//
// Writing `interactable` false disables the component, so it takes no pointer events and no
// frame updates until it is made interactable again (which starts from a clean state).
class PressButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  float pressDurationTime = 1.0f;
  float pressTimer = 0.1f;
  Event<> onPress;
  Event<> onClick;
  Color Color_Normal = Color::white();
  Color Color_Disabled{0.55f, 0.55f, 0.55f, 1.0f};
  Image* image = nullptr;
  bool locked = false;  // the last value written to interactable
  bool isDown = false;
  bool isPress = false;
  float downTime = 0.0f;
  int clickTimes = 0;

  bool interactable() const { return locked; }
  void interactable(bool value);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  // The release: a press that never reached hold mode counts as one click.
  void TouchUp();
};

}  // namespace swarm
