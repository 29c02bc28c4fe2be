#pragma once

#include <string>
#include <vector>

#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class CombineIconsTool;
class Image;
class Text;

// The panel a buff capsule opens (UIPanelType::BuffPanel): the capsule's buff, the spawner's
// buffItem, is a life refill (BUFF_Life) or the trial of a unique skill (purposes 16..21 for
// skills 116..121). The video grants the big form: half the life back, or the skill for 60 s.
// Continue grants the small form, +20 % life or 20 s of the skill, but only once the run is
// older than 15 s (a capsule of the run's first moments gives nothing for free).
class BuffPanel : public BasePanel {
 public:
  static constexpr float kStartSeconds = 15.0f;
  static constexpr float kVideoSkillSeconds = 60.0f;
  static constexpr float kFreeSkillSeconds = 20.0f;
  static constexpr float kVideoLife = 0.5f;
  static constexpr float kFreeLife = 0.2f;

  // Set with the scene.
  std::vector<std::string> icons;  // icons[0]: the life refill
  Image* image_Icon = nullptr;
  Text* text_msg = nullptr;
  Button* button_video = nullptr;
  Button* button_goon = nullptr;
  Text* buttonFreeLabel = nullptr;
  Text* timeLabel = nullptr;
  Text* gemLabel = nullptr;
  Text* text_Video = nullptr;
  CombineIconsTool* iconsTool = nullptr;

  int mtype = 15;
  bool free_ = false;
  bool isOngameStart = false;

  void Awake() override;
  void OnDestroy() override;
  ~BuffPanel() override;
  void OnEnter() override;
  void OnExit() override;

  void OnVideo();
  void OnGoOn();
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int) {}
  void RewardVideoFailedDisplayed(int) {}
  void RewardVideoDiaplayed(int) {}

  bool IsLife() const;
  // The unique skill of mtype (116..121), 0 for the life refill.
  int SkillId() const;

 private:
  void Close();
  bool subscribed_ = false;
};

}  // namespace swarm
