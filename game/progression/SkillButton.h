#pragma once

#include "engine/core/Component.h"
#include "game/frame/GameStatus.h"

namespace swarm {

class Button;
class Image;

// The battle screen's special-skill button: it charges over `CoolTime` seconds of game time
// (the radial fill of `mask` shows the charge) and, once full, plays the hero's special skill
// when pressed. With `test` set it is always pressable, never charges and plays the
// special-skill showcase instead.
class SkillButton : public Component {
 public:
  // Set with the scene.
  Button* button_skill = nullptr;
  Image* mask = nullptr;
  float CoolTime = 30.0f;
  bool test = false;

  // Seconds charged, and the charge (timer / CoolTime; 1 and more is full).
  float timer = 0.0f;
  float fill = 0.0f;
  // The run controller's maxSkillExp when the button was last reset or enabled; `curry` is
  // only ever reset to 0.
  int max = 0;
  int curry = 0;

  // Wires the press and the run status, makes the button non-interactable and hides the run
  // controller's ready effect.
  void Awake() override;
  void OnEnable() override;
  // Charges by the frame time, except while the hero's special skill is playing.
  void Update() override;
  void OnDestroy() override;
  ~SkillButton() override;

  // The charge: the mask fill; full makes the button interactable and shows the ready effect.
  void SetFill(float f);
  // Press: only with a full charge. Resets the charge and plays the hero's special skill
  // anchored at this button.
  void ReleaseSkill();
  // Run status notification: idle -> playing resets the charge (without playing the skill).
  void OnStatusChanged(GameStatus previous, GameStatus current);

 private:
  void ResetCharge();
  void ShowFx(bool show);
  void Unsubscribe();
  bool subscribed_ = false;
};

}  // namespace swarm
