#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class AutoScal;
class Button;
class GameObject;

// Keeps a rewarded-ad button's look in step with whether a rewarded video is loaded: while one
// is, the button is clickable and pulses; while none is, it is covered by `mask` (or, with
// `hideButton`, shrunk to nothing). The owning panel wires the click to its own request.
class AdButton : public Component {
 public:
  Handle<GameObject> mask;
  Handle<AutoScal> scal;
  // The button on the same object (taken at creation).
  Button* button = nullptr;
  bool hideButton = false;
  // A tap on `mask` tells the player that the video is not loaded.
  bool maskClicked = false;
  Button* maskButton = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Refreshes the look (nothing while the component is disabled).
  void AdLoaded();
  // The video-not-loaded notice.
  void ShowVideoTitel();

 private:
  bool subscribed_ = false;
};

}  // namespace swarm
