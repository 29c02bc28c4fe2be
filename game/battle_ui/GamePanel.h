#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class CombinePanel;
class GameObject;
class SkillButton;
class Text;
class Transform;

// The battle screen (UIPanelType::GamePanel), which owns the game's pause model: the run is
// frozen (time scale 0) whenever this panel is not the top panel, and it resumes only when the
// player presses the screen after the panel is back on top. While it waits the continue hint
// `go` is shown.
//
// The HUD: the level's name, the coins of this run (the counter pulses 1 -> 1.3 -> 1 on every
// change) and the stored gems. It follows the hero's coins, the stored gems and the tuning
// switch HideUI_Event from its creation on.
class GamePanel : public BasePanel {
 public:
  // Set with the scene.
  Text* game_Level = nullptr;    // the level's name
  Text* coinText = nullptr;      // the coins of this run
  Transform* CoinBar = nullptr;  // the coin counter; its parent is hidden with the HUD
  Text* gemLabel = nullptr;
  Handle<GameObject> go;          // the continue hint
  Button* button_Push = nullptr;  // pause: pushes the pause panel
  Button* button_Help = nullptr;  // opens the help page
  Button* button_Help_Close = nullptr;
  Handle<GameObject> help_Panel;  // the help page, hidden at creation
  SkillButton* skillButton = nullptr;

  // Waiting for the press that resumes play.
  bool push = false;
  // Another panel or the help page lies over the battle screen.
  bool isback = false;
  // The app went to the background while this panel was on top.
  bool backing = false;

  // Wires the buttons, hides the help page and subscribes the HUD (after the base panel set-up).
  void Awake() override;
  void OnDestroy() override;
  // While `push` and the help page is hidden, and the combine animation is not playing: shows
  // the hint and resumes play (time scale 1) on the first press of the primary pointer.
  void Update() override;

  // Start of a run and after a revive: freezes the run and waits for a press; the HUD shows
  // the level's name, the run's coins and the gems.
  void OnEnter() override;
  // Another panel pushed over it: frozen, no hint, no input.
  void OnPause() override;
  // The panel over it popped: hint shown, waits for a press (play stays frozen until then).
  void OnResume() override;
  void OnExit() override;
  // Background: pauses when nothing else is over the battle screen; front: resumes only what
  // going to the background paused.
  void OnApplicationPause(bool paused) override;

  // Pause button: ignored while the hero is dead.
  void OnPushClicked();
  // Help page: ignored while the hero is dead; freezes the run until the page is closed and the
  // screen pressed.
  void OnHelpClicked();
  void OnHelpCloseClicked();

  // The combine animation over the battle screen: the child named "CombinePanel", found at
  // creation. While it animates the continue hint stays hidden and presses do not resume play;
  // the press that resumes play hides it.
  static Handle<CombinePanel> combinePanel;

  // Starts the combine animation (nothing when there is no combine panel).
  static void ShowAnim();

  // The name of level index `levelIndex`: its chapter's name (two levels a chapter), a space and
  // the stage in the chapter, 1 or 2 ("Misty Marsh 2" for index 3).
  static std::string LevelName(int levelIndex);

  // The run's coins changed to `value` (while the panel is shown): the counter reads it and
  // pulses.
  void OnCoinChanged(int value);
  void OnGemChanged();
  // Shows or hides the pause button's image, the level name and the coin counter; the help
  // button turns white or see-through.
  void HideUI_Event(bool show);

 private:
  void ShowHint(bool show);
  bool HelpShown() const;
  static bool CombineAnimating();
  void Subscribe();
  void Unsubscribe();
  Routine CoinPulse();

  Coroutine pulse_;
  bool subscribed_ = false;
};

}  // namespace swarm
