#pragma once

#include <string>
#include <vector>

#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class Image;
class Text;

// The panel a buff button opens (UIPanelType::ShowBuffPanel): what the buff does and, unless the
// button was in its free state, a rewarded video that buys it. Its purpose and free state are
// the buff manager's adEnum and Free at entry. A completed video of the magnet or the double
// coins switches that buff on and closes; other purposes (double attack, whose button starts
// its own buff) leave the panel open for the claim.
class ShowBuffPanel : public BasePanel {
 public:
  // Set with the scene. sprites[0] the magnet, [1] double coins, [2] double attack.
  Text* text_Name = nullptr;
  Text* text_Msg = nullptr;
  Image* image_Icon = nullptr;
  std::vector<std::string> sprites;
  Button* button_Clam = nullptr;
  Button* button_Clam_2 = nullptr;
  Button* button_Close = nullptr;
  Button* button_Video = nullptr;

  int adEnum = 0;
  bool isFree = false;

  void Awake() override;
  void OnDestroy() override;
  ~ShowBuffPanel() override;
  void OnEnter() override;

  void OnVideo();
  void Claim();
  void RewardVideoComplete(int purpose);
  void RewardVideoFail(int) {}
  void RewardVideoFailedDisplayed(int) {}
  void RewardVideoDiaplayed(int) {}

  // Name, description and icon of buff `purpose` (shared with the tutorial's buff panel).
  static void ShowBuff(int purpose, Text* name, Text* msg, Image* icon,
                       const std::vector<std::string>& sprites);
  // Switches on the buff of a magnet or double-coin purpose; others do nothing.
  static void SwitchOn(int purpose);
  // Pops `panel` when it is the top panel.
  static void PopIfTop(const BasePanel* panel);

 private:
  bool subscribed_ = false;
};

}  // namespace swarm
