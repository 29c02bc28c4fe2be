#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/frame/GameStatus.h"

namespace swarm {

class AdButton;
class Button;

// The random box's side button on the battle screen. During a run it is offered for 60 s, then
// withdrawn for 30 s, and so on, and it shows only while a rewarded video is loaded and the
// random-box tutorial allows it (`show`). It introduces itself with two tutorial steps: 30 s of
// play after the run's first level-up (15 s more for each later one) the free box (step 6),
// then 20 s after that box the magnet (step 7), which stores the tutorial as done.
//
// The component's own object stays active for the whole game; `button_Show`'s object is the one
// switched on while a run is playing. The tutorial waits count only play: frames of a playing
// run at full speed (a pause, a slowed moment or the home screen do not count).
class RandomBoxButton : public Component {
 public:
  static RandomBoxButton* instance;

  static constexpr float kShownSeconds = 60.0f;
  static constexpr float kHiddenSeconds = 30.0f;
  static constexpr int kFirstWait = 30;
  static constexpr int kLaterWait = 15;
  static constexpr float kMagnetWait = 20.0f;

  Button* button_Show = nullptr;
  AdButton* adButton = nullptr;
  // Seconds of play before tutorial step 6; -1 until the run's first level-up.
  int wait_ = -1;
  bool show = true;
  bool hide = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowBoxPanel();
  void ChangeStatus(GameStatus old, GameStatus curry);
  void ChangeLevel(int level);
  // The visibility rule: scale 1 while `show`, outside the hidden phase and with a video loaded.
  void AdLoaded();
  void Hide();
  void Show();
  // The end of the free box (tutorial step 6) or of a box page: 30 s hidden, then the rhythm.
  void End();
  void VideoFinished();
  void MagnetEnd();

 private:
  Routine TutorialWait();
  Routine MagnetWait();
  static bool Playing();
  void ShowButton(bool active);
  Coroutine tutorial_;
  bool subscribed_ = false;
};

}  // namespace swarm
