#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class SkillItem;
class Text;
struct SkillMsg2;

// The skill box's offer (UIPanelType::DropSkillPanel): one skill card, taken for one level or,
// after a rewarded video (DROP_DOUBLE), for two. The box opens first (a short animation in real
// time, the game being paused under the panel); the buttons come with AnimEnd, the video one
// only when two levels would not overshoot the skill's maximum. Leaving, the panel gives every
// combination the taken skill completed and starts the combine animation for them.
//
// The offer: the magic missile (100) for the player's very first box; 113 for the life box an
// elite left at low life, and while the run is at most 300 s old with the hero under 40 % of its
// life; otherwise a random owned skill, or, when that one is at its top level, the first owned
// skill with two levels to go, or a random fresh offer.
class DropSkillPanel : public BasePanel {
 public:
  static constexpr const char* kGuideKey = "Torvane_First_DropSkill_Guide";
  static constexpr float kLowLifeSeconds = 300.0f;
  static constexpr float kShakeSeconds = 0.45f;
  static constexpr float kOpenSeconds = 0.3f;

  // Set with the scene.
  SkillItem* item = nullptr;
  Button* button_Clam = nullptr;
  Button* button_Clam2 = nullptr;
  Button* button_Double = nullptr;
  Text* text_Button = nullptr;
  Text* text_Button_L = nullptr;
  // The closed box the card comes out of; may be unset (the card then simply grows).
  Image* box = nullptr;

  SkillMsg2* msg2 = nullptr;
  bool showMask = false;

  void Awake() override;
  void OnDestroy() override;
  ~DropSkillPanel() override;
  void OnEnter() override;
  void OnExit() override;

  // The end of the box-opening animation: the buttons come up.
  void AnimEnd();
  void ClamSkill();
  void DoubleSkill();
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int) {}
  void RewardVideoFailedDisplayed(int) {}
  void RewardVideoDiaplayed(int) {}

  // The offered record by the rules above (null only without a catalogue).
  SkillMsg2* ChooseSkill();
  // The card and the button labels for msg2.
  void ShowOffer();
  // The animation is running.
  bool opening() const { return opening_; }

 private:
  void Take(int times);
  void ShowButtons(bool show);
  GameObject* DoubleGroup() const;
  Routine OpenBox();

  bool subscribed_ = false;
  bool taken_ = false;
  bool opening_ = false;
};

}  // namespace swarm
