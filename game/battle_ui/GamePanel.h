#pragma once

#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class CombinePanel;
class GameObject;
class SkillButton;

// The battle screen (UIPanelType::GamePanel), which owns the game's pause model: the run is
// frozen (time scale 0) whenever this panel is not the top panel, and it resumes only when the
// player presses the screen after the panel is back on top. While it waits the continue hint
// `go` is shown.
class GamePanel : public BasePanel {
 public:
  // Set with the scene.
  Handle<GameObject> go;           // the continue hint
  Button* button_Push = nullptr;   // pause: pushes the pause panel
  Button* button_Help = nullptr;   // opens the help page
  Button* button_Help_Close = nullptr;
  Handle<GameObject> help_Panel;   // the help page, hidden at creation
  SkillButton* skillButton = nullptr;

  // Waiting for the press that resumes play.
  bool push = false;
  // Another panel or the help page lies over the battle screen.
  bool isback = false;
  // The app went to the background while this panel was on top.
  bool backing = false;

  // Wires the buttons and hides the help page (after the base panel set-up).
  void Awake() override;
  // While `push` and the help page is hidden, and the combine animation is not playing: shows
  // the hint and resumes play (time scale 1) on the first press of the primary pointer.
  void Update() override;

  // Start of a run and after a revive: freezes the run and waits for a press.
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

 private:
  void ShowHint(bool show);
  bool HelpShown() const;
  static bool CombineAnimating();
};

}  // namespace swarm
