#pragma once

#include "game/frame/BasePanel.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

class Button;
class SkillItem;
class SkillMsg2;
class Text;
class Transform;

// The random box (UIPanelType::RandomBoxPanel), opened from the battle screen's side button: one
// skill drawn from the current offer, granted one level more when the box is opened for a
// rewarded video (BOX_Random), and once more for a second video (BOX_DOUBLE_SKILL), each time
// with the combinations it completes. A video that fails or is not shown leaves the box as it
// was and brings back the open and close buttons.
class RandomBoxPanel : public BasePanel {
 public:
  Button* button_Video = nullptr;
  Button* button_CLose = nullptr;
  Button* button_Clam = nullptr;
  Button* button_Double = nullptr;
  SkillItem* item = nullptr;
  // The box; its opening ("Open") ends in AnimEnd.
  Transform* animator = nullptr;
  SkillMsg2* skill = nullptr;
  Text* text_Button = nullptr;
  // The purpose of the panel's last video request.
  int adEnum = static_cast<int>(VideoAdEnum::BOX_Random);

  void Awake() override;
  void OnDestroy() override;
  void OnEnter() override;

  void ShowVideo();
  void DoubleSkill();
  void ClosePage();
  void AnimEnd();

  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int purpose);
  void RewardVideoFailedDisplayed(int purpose);
  void RewardVideoDiaplayed(int purpose);

 private:
  void Buttons(bool close, bool video, bool twice);
  bool Mine(int purpose) const;
  void RestoreAfterFailure();
  bool opened_ = false;
  bool subscribed_ = false;
};

}  // namespace swarm
