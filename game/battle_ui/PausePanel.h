#pragma once

#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;

// The pause page over a run (UIPanelType::PausePanel), opened by the battle screen's pause
// button: the hero's skills as a list of icons, four to a row; the camera zoom; the music and
// sound switches; the choice between the two colour looks; Continue, and Home, which leaves the
// run without paying its coins.
class PausePanel : public BasePanel {
 public:
  // Set with the scene.
  Button* button_Home = nullptr;
  Button* button_Continue = nullptr;
  RectTransform* rect = nullptr;  // the skill list's content
  ScrollRect* scroll = nullptr;
  Slider* slider_Camera = nullptr;
  Button* bt_ColorTest = nullptr;
  Button* bt_ColorHide = nullptr;
  Handle<GameObject> go_Def;
  Handle<GameObject> go_Col;

  static constexpr float kRowHeight = 200.0f;
  static constexpr int kPerRow = 4;

  void Awake() override;
  // The skill list gets 200 units per started row of four skills and scrolls to its top; the
  // zoom slider takes the main camera's orthographic size.
  void OnEnter() override;

  void OnContinueClicked();
  // Leaves the run: the spawner stops, the hero's bar goes, home; no coins are paid.
  void OnHomeClicked();
  void OnCameraChanged(float value);
  void OnColorTest();
  void OnColorHide();

  // The list's height for `skills` skills: 200 × ⌈skills / 4⌉.
  static float ListHeight(int skills);
};

}  // namespace swarm
